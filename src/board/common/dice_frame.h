// What the dice games have round their boards.
#pragma once

#include "shell/game_frame.h"

namespace thistlecap::board {

/// A play frame that is left through the fader, with an exit button that asks first.
struct DiceFrame : shell::PlayFrame {
    Button& exit;
    Button& yes;
    Button& no;
};

/// Where the two corners are the same, the exit button lies beside the pause button.
DiceFrame addDiceFrame(Scene& scene, const std::string& menuScene, Vec2 pauseCorner, Vec2 exitCorner);

/// The size at which a piece is drawn, and how far it stands from its square's centre in squares, when it is
/// number `index` of `count` that share the square.
struct Huddle {
    Vec2 offset{0};
    float scale = 1;
};
Huddle huddle(int index, int count);

} // namespace thistlecap::board
