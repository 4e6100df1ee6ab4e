#pragma once

#include "engine/render/drawable.h"

namespace thistlecap::chess {

/// One square of the board, of size 1. Its object is named "a8" to "h1".
class cgSquareScript : public Drawable {
public:
    /// What a square tells the player who holds a piece.
    enum class Target { None, Move, Capture };

    explicit cgSquareScript(Color startColor);

    Target target = Target::None;
    bool aimedAt = false; ///< The held piece would land here.

    /// Lights it in a colour for five seconds.
    void highlightTemporarily(Color highlight);
    /// Puts every light out.
    void clear();

    void draw(Painter& painter) const override;

private:
    Color startColor_;
    Color shown_;
    RoutineHandle fading_;
};

} // namespace thistlecap::chess
