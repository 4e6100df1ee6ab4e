#pragma once

#include "board/snakes/rules.h"
#include "engine/render/sprite.h"
#include "engine/scene/routine.h"

namespace thistlecap::snakes {

/// One colour's playing piece, and its ways of getting about.
class Token : public Component {
public:
    explicit Token(Colour colour);

    /// Hops from block to block.
    Routine walk(int from, int to);
    Routine climb(int top);

    /// Is bitten, and slides down the snake in `duration`.
    Routine slide(Jump snake, float duration);

    /// Makes room on its block, on which it is number `index` of `count`.
    void stand(int block, int index, int count);

private:
    Sprite& pawn_;
};

} // namespace thistlecap::snakes
