#pragma once

#include "shell/fader.h"

namespace thistlecap::connect_four {

inline constexpr const char* playScene = "connectfour";

/// What the menu hands over to the board, and a restart keeps.
struct Choice {
    bool ai = false; ///< One player, against the computer.
};

/// Starts a game, from the menu or from the board.
class connecfourmenu : public Component {
public:
    explicit connecfourmenu(shell::LevelChanger& fader) : fader_(fader) {}

    /// Chooses between one player and two.
    void player_bt(bool oneplayer);

    /// Covers the screen, and loads the board a second later.
    void play();

private:
    shell::LevelChanger& fader_;
};

} // namespace thistlecap::connect_four
