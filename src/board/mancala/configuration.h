#pragma once

#include "board/mancala/computer.h"
#include "engine/store/record.h"

namespace thistlecap::mancala {

inline constexpr const char* menuScene = "MancalaMain";
inline constexpr const char* playScene = "MancalaGame";

/// The stored PlayerData, as JSON.
inline constexpr const char* PLAYER_DATA_KEY = "Player Data Key";

enum class GameMode { OFFLINE, AGAINST_AI, TUTORIAL };

/// One of the five things that the menu offers.
struct GameConfiguration {
    const char* name;
    GameMode gameMode;
    AILevel aiLevel;
    int turnTime; ///< In seconds; the bar lasts a quarter longer.
};

/// The level counts only against the computer.
const GameConfiguration& GetGameConfigurationByType(GameMode gameMode, AILevel aiLevel = AILevel::EASY);

/// What the menu hands over to the board, through shared<PlayerData>().
struct PlayerData {
    int gameMode = 0;
    int aiLevel = 0;

    Fields fields() { return {{"gameMode", &gameMode}, {"aiLevel", &aiLevel}}; }
    const GameConfiguration& configuration() const;

    /// The stored record. If that is missing, malformed or out of range, a new one is stored in its place.
    static PlayerData Load();
};

} // namespace thistlecap::mancala
