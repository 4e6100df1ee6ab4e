/*
 * Keeps a card's state apart from its picture: the state changes at once, while turn_ follows over
 * 0.2 seconds and paint draws from it. Whether two cards match is decided outside. Shakes and
 * punches act on look_, a child, and leave the card's own place and scale alone.
 */
#include "popit/memory/card.h"

#include "ui/effects.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::memory_cards {

Card::Card(int cardValue)
    : cardValue_(cardValue), cardFace_(getCardFace(cardValue)),
      look_(ui::drawing(object(), "look", [this](Painter& painter) { paint(painter); }).object()) {}

void Card::flipCard() {
    if (state_ == State::Matched)
        return;
    const bool opens = state_ == State::FaceDown;
    state_ = opens ? State::FaceUp : State::FaceDown;
    showSide(opens);
    if (opens)
        ui::playEffect("common/flip", 0.7f);
}

void Card::match(Tint finder) {
    state_ = State::Matched;
    edge_ = finder;
    const auto paintTick = [finder](Painter& painter) { paintMarker(painter, finder); };
    ui::drawing(look_, "marker", paintTick).object().at(cardSize / 2.f - 20.f).add<ui::PopIn>(0.15f);
    tween::punchScale(look_, Vec3(0.16f), 0.45f, 4);
}

void Card::miss() {
    // Face down at once, so that other cards can be opened while this one still shows.
    state_ = State::FaceDown;
    after(0.25f, [this] { shudder(); });
    run(pause());
}

void Card::shudder() {
    tween::punchRotation(look_, {0, 0, 6}, 0.35f);
}

Routine Card::pause() {
    co_await seconds(1);
    // Asks the state again: a card reopened during the wait must stay open.
    showSide(state_ != State::FaceDown);
}

void Card::showSide(bool face) {
    showsFace_ = face;
    turning_.stop();
    turning_ = tween::field(*this, turn_, face ? 1.f : 0.f, 0.2f);
}

void Card::paint(Painter& painter) const {
    // At turn_ 0.5 the angle is 90 degrees: the card is raised by 14 and at its narrowest, which
    // hides the change of side.
    const Vec2 tilt = direction(180 * turn_);
    painter.push({0, 14 * tilt.y}, 0, {std::max(std::abs(tilt.x), 0.04f), 1 + 0.12f * tilt.y});
    paintCard(painter, turn_ > 0.5f ? cardFace_ : cardBack_, edge_);
    painter.pop();
}

} // namespace thistlecap::memory_cards
