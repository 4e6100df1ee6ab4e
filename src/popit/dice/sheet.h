#pragma once

#include "engine/animation/tween.h"
#include "engine/widgets/button.h"
#include "popit/common/bubble.h"
#include "popit/dice/designs.h"

namespace thistlecap::popit_dice {

/// The silicone of one board: its body, its bubbles, and the cover that takes the taps while none may be
/// popped.
class Sheet : public Drawable {
public:
    /// The rows take their colours from `tints` in turn. Each bubble takes the touches of a square of
    /// `touchSize`, which may reach over its neighbours: a popped bubble lets them through to them.
    Sheet(const std::vector<Spot>& spots, const std::vector<Tint>& tints, float touchSize);

    Signal<> popped;  ///< A bubble was pushed in.
    Signal<> refused; ///< The cover was tapped.

    /// Takes the cover off and lights it up, or covers and dims it.
    void setOpen(bool open);
    /// Fades the whole sheet to a shade that multiplies its colours.
    void shadeTo(Color shade, float seconds);

    void draw(Painter& painter) const override;

private:
    /// A run of neighbours in a row.
    struct Stripe {
        Rect line; // From the first one's centre to the last one's.
        Color color;
    };

    void onFrame() override;
    /// Button active: the pop of one bubble, which stays in for good.
    void ButonAktif(popit::BubbleFace& bubble);
    void addToStripes(Vec2 place, Color stripeColor);

    std::vector<Stripe> stripes_;
    std::vector<Ref<popit::BubbleFace>> bubbles_;
    Ref<Object> NoneobjectSoundObje_; // The cover.
    Tween shading_;
};

} // namespace thistlecap::popit_dice
