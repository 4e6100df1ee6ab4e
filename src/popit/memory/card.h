#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "popit/memory/art.h"
#include "ui/theme.h"

namespace thistlecap::memory_cards {

/// One card. What it shows can lag behind its state: a missed card stays open for a second.
class Card : public Component {
public:
    enum class State { FaceDown, FaceUp, Matched };

    explicit Card(int cardValue);

    State state() const { return state_; }
    int cardValue() const { return cardValue_; }
    bool showsFace() const { return showsFace_; }

    /// Turns it over, unless it is matched.
    void flipCard();
    /// Leaves it open for good, marked in its finder's colour.
    void match(Tint finder);
    /// Counts it as face down from now on.
    void miss();
    /// Shakes it where it lies.
    void shudder();

private:
    Routine pause();
    void showSide(bool face);
    void paint(Painter& painter) const;

    int cardValue_;
    CardSide cardFace_;
    CardSide cardBack_ = getCardBack();
    Object& look_;
    State state_ = State::FaceDown;
    Tint edge_ = ui::cream;
    bool showsFace_ = false;
    float turn_ = 0; // From 0 with its back up to 1 with its face up.
    Tween turning_;
};

} // namespace thistlecap::memory_cards
