/*
 * Lays out a sheet of bubbles and lets them be popped while its cover is off. A press on a bubble
 * goes through ButonAktif to the popped signal, a tap on the cover to refused. The sheet's own
 * colour is the one shade for everything: shadeTo animates it, and onFrame hands it on to the
 * bubbles, which are drawables of their own.
 */
#include "popit/dice/sheet.h"

#include "ui/theme.h"

namespace thistlecap::popit_dice {
namespace {

// The radii nest: a stripe shows 8 around its bubbles, and the rim another 10 around the stripe.
constexpr float bubbleRadius = 35;
constexpr float stripeRadius = 43;
constexpr float rimRadius = 53;
constexpr float thickness = 10;
constexpr Color dimmed = rgb(0xBDB2C4);

} // namespace

Sheet::Sheet(const std::vector<Spot>& spots, const std::vector<Tint>& tints, float touchSize) {
    color = dimmed;
    // Needs at least one spot here, and at least one tint for the modulo below.
    Vec2 low = spots.front().place;
    Vec2 high = low;
    for (const Spot& spot : spots) {
        low = glm::min(low, spot.place);
        high = glm::max(high, spot.place);
        const Tint tint = tints[spot.row % tints.size()];
        addToStripes(spot.place, tint.top);
        Object& bubble = object().child("bubble").at(spot.place);
        auto& face = bubble.add<popit::BubbleFace>(bubbleRadius, tint);
        bubble.add<Button>(Vec2(touchSize)).pressed.add([this, &face] { ButonAktif(face); });
        bubbles_.emplace_back(face);
    }
    // Spans the outermost centres plus half a touch square on each side, so that it covers the
    // bubbles' touch squares entirely.
    NoneobjectSoundObje_ = object().child("cover");
    NoneobjectSoundObje_->add<Button>(Rect{(low + high) / 2.f, high - low + touchSize},
                                      [this] { refused(); });
}

void Sheet::addToStripes(Vec2 place, Color stripeColor) {
    const Vec2 step{bubblePitch, 0};
    // Compares with the last stripe alone, so the spots of a row must come one after another from
    // left to right. With pitch p, a first bubble at 0 is a line of size 0; one at p makes it
    // centre p/2 and size p. The 1 allows for rounding.
    if (Rect* line = stripes_.empty() ? nullptr : &stripes_.back().line;
        line && distance(line->max() + step, place) < 1)
        *line = {line->centre + step / 2.f, line->size + step};
    else
        stripes_.push_back({{.centre = place}, stripeColor});
}

void Sheet::setOpen(bool open) {
    NoneobjectSoundObje_->setShown(!open);
    shadeTo(open ? white : dimmed, 0.1f);
}

void Sheet::shadeTo(Color shade, float seconds) {
    // Otherwise an earlier fade could go on writing the same colour.
    shading_.stop();
    shading_ = tween::color(*this, shade, seconds);
}

void Sheet::onFrame() {
    for (const Ref<popit::BubbleFace>& bubble : bubbles_)
        bubble->color = color;
}

void Sheet::ButonAktif(popit::BubbleFace& bubble) {
    // Keeps a sunk bubble from being reported twice.
    if (bubble.sunk())
        return;
    bubble.sink();
    bubble.object().get<TouchArea>()->setEnabled(false);
    tween::shakeScale(bubble.object(), Vec3(0.1f), 0.2f, 3);
    popped();
}

void Sheet::draw(Painter& painter) const {
    // Three passes over all stripes: in a single one, the rim of a later row would paint over the
    // colour of the row before.
    for (const Stripe& stripe : stripes_)
        painter.box(stripe.line.grown(rimRadius).moved({0, -thickness}), rimRadius, ui::cream.side);
    for (const Stripe& stripe : stripes_)
        painter.box(stripe.line.grown(rimRadius), rimRadius, ui::cream.top);
    for (const Stripe& stripe : stripes_)
        painter.box(stripe.line.grown(stripeRadius), stripeRadius, stripe.color);
}

} // namespace thistlecap::popit_dice
