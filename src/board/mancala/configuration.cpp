/*
 * Holds the fixed game settings and turns two stored integers into one of them. The settings are
 * constants that last as long as the program, so callers may keep the references they get. Load
 * returns only integers that configuration() can cast to the enums and use as an index.
 */
#include "board/mancala/configuration.h"

#include "engine/store/store.h"

namespace thistlecap::mancala {
namespace {

constexpr GameConfiguration offlineConfiguration{"2 players", GameMode::OFFLINE, AILevel::EASY, 30};
constexpr GameConfiguration tutorialConfiguration{"Tutorial", GameMode::TUTORIAL, AILevel::EASY, 30};
// Must stay in the order of AILevel, whose value is the index.
constexpr std::array<GameConfiguration, 3> aiConfigurations{{
    {"Easy", GameMode::AGAINST_AI, AILevel::EASY, 40},
    {"Normal", GameMode::AGAINST_AI, AILevel::NORMAL, 30},
    {"Hard", GameMode::AGAINST_AI, AILevel::HARD, 20},
}};

bool inRange(const PlayerData& data) {
    return data.gameMode >= 0 && data.gameMode <= static_cast<int>(GameMode::TUTORIAL) && data.aiLevel >= 0 &&
           data.aiLevel <= static_cast<int>(AILevel::HARD);
}

} // namespace

const GameConfiguration& GetGameConfigurationByType(GameMode gameMode, AILevel aiLevel) {
    if (gameMode == GameMode::AGAINST_AI)
        return aiConfigurations[static_cast<int>(aiLevel)];
    return gameMode == GameMode::TUTORIAL ? tutorialConfiguration : offlineConfiguration;
}

const GameConfiguration& PlayerData::configuration() const {
    return GetGameConfigurationByType(static_cast<GameMode>(gameMode), static_cast<AILevel>(aiLevel));
}

PlayerData PlayerData::Load() {
    if (const auto stored = fromJson<PlayerData>(store().getString(PLAYER_DATA_KEY));
        stored && inRange(*stored))
        return *stored;
    // The defaults, 0 and 0, stand for the offline game and the easy level.
    store().set(PLAYER_DATA_KEY, toJson(PlayerData{}));
    store().save();
    return {};
}

} // namespace thistlecap::mancala
