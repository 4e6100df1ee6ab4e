#pragma once

#include "board/ludo/controller.h"
#include "driver/driver.h"

namespace thistlecap::ludo {

/// Taps a piece that may move, or else the die.
inline void playAMove(Driver& game) {
    const std::vector<Token*> tokens = scene().findAll<Token>();
    if (const auto lit = std::ranges::find_if(tokens, &Token::lit); lit != tokens.end())
        game.tap(**lit);
    else if (const Button& die = game.the<board::Die>().button; die.usable())
        game.tap(die);
    game.wait(0.3f);
}

} // namespace thistlecap::ludo
