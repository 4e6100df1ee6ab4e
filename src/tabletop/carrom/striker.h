#pragma once

#include "engine/animation/tween.h"
#include "engine/render/line.h"
#include "tabletop/carrom/pieces.h"

namespace thistlecap::carrom {

/// The disc that the players flick: slid along a baseline, then pulled back and let go.
class Striker1 : public PieceBaseClass {
public:
    /// The longest pull that counts.
    static constexpr float maxPower = 2.5f;

    Striker1();

    Signal<> shot;
    Signal<float> dragged; ///< With the pull in percent of `maxPower`, which may pass 100.
    Signal<float> nudged;  ///< With its y, while it makes way for a piece.

    /// Puts it on the middle of a player's baseline, ready to be shot.
    void ResetStriker(int player);
    /// While its slider is held it passes through pieces; let go, it finds room.
    void setPlacing(bool placing);
    /// Moves it along the baseline.
    void slideTo(float y);

    /// The player whose baseline it last started from.
    int player() const { return player_; }
    /// The way that the present pull would shoot, as long as the pull; zero if there is none.
    Vec2 dir() const { return dir_; }

private:
    enum class State { Ready, Placing, Pulled, Shot };

    void onPointerDown(const Pointer& pointer) override;
    void onPointerDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void onContactEnter(const Contact& contact) override;

    void enter(State state);
    void CheckForOverLayInHouse();
    /// The nearest y on the baseline at which no piece is in the way; 0 if there is none.
    float nearestRoom() const;

    Line& line_;
    Trail& trail_;
    Object& crosshair_;
    Tween nudge_;
    State state_ = State::Placing;
    int player_ = 1;
    int finger_ = 0;
    Vec2 dirInitialPosition_{0};
    Vec2 dir_{0};
};

} // namespace thistlecap::carrom
