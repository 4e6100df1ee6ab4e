#pragma once

#include "board/ludo/rules.h"
#include "engine/render/drawable.h"
#include "engine/render/picture.h"
#include "engine/scene/routine.h"

namespace thistlecap::ludo {

/// One of the sixteen playing pieces.
class Token : public Drawable {
public:
    explicit Token(Piece piece);

    const Piece piece;
    bool lit = false; ///< It may be chosen: it has a border, and hops.

    /// Takes its place at once, as number `index` of the `count` that stand there.
    void stand(int steps, int index, int count);

    /// Glides along its track, and chimes on each block of its safe column.
    Routine travel(int from, int to);

    void draw(Painter& painter) const override;

private:
    Picture pawn_;
};

} // namespace thistlecap::ludo
