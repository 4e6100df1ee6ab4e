/*
 * Builds the column with the die, arrow and player chip, and one score card per colour on the
 * other side. Changes of turn recolour the die, arrow and chip together and mark one card, while
 * steps are written from the race on request. Cards are kept in colour order, so a Colour serves
 * as an index.
 */
#include "board/snakes/turn_display.h"

#include "board/snakes/board.h"
#include "engine/animation/tween.h"
#include "ui/screen.h"

namespace thistlecap::snakes {
namespace {

constexpr float columnX = 774;
constexpr float dieY = -190;
constexpr float cardPitch = 148;

} // namespace

TurnDisplay::TurnDisplay(int tokens, bool againstComputer)
    : die(object().child("die").at(columnX, dieY).add<board::Die>(140.f)), againstComputer_(againstComputer),
      arrowTurn_(ui::picture(object(), "icons/down", {columnX, dieY + 250}, 130)),
      hangioyuncu_(object()
                       .child("turn")
                       .at(columnX, dieY + 410)
                       .add<ui::ScoreChip>(ui::red, Picture(), Vec2(210, 116))) {
    Object& arrow = arrowTurn_.object();
    // The goal is a world height, and the swing starts from wherever the arrow stands at its first
    // step; Yoyo then carries it back and forth without end.
    tween::moveAxis(arrow, 1, dieY + 222, 0.4f).ease(Ease::InOutSine).loops(Tween::forever, Loop::Yoyo);
    prompt_ = ui::label(object(), "Tap to roll", {columnX, dieY - 220}, {.size = 44, .color = ui::mist});

    for (int colour = 0; colour < tokens; ++colour) {
        Object& card = object().child("card").at(-columnX, 70 - ui::spread(colour, tokens, cardPitch));
        ui::picture(card, Picture("board/pawn", tintOf(colour)), {-124, 0}, 72);
        ui::label(card, sideName(colour, againstComputer), {-46, 0},
                  {.size = 44, .color = ui::cream.top, .width = 76});
        cards_.emplace_back(ui::scoreChip(card, tintOf(colour), {92, 0}));
    }
}

void TurnDisplay::setTurn(Colour colour) {
    die.mat = hangioyuncu_.tint = tintOf(colour);
    arrowTurn_.color = tintOf(colour).top;
    hangioyuncu_.set(sideName(colour, againstComputer_));
    hangioyuncu_.label().style.color = ui::textOn(tintOf(colour).top);
    // Goes over all the cards, so the card that had the turn before loses its mark in the same
    // pass.
    for (int card = 0; card < std::ssize(cards_); ++card)
        cards_[card]->setMyTurn(card == colour);
}

void TurnDisplay::endTurns() {
    die.mat = ui::plum;
    showArrow(false);
    showLabel(false);
    for (const Ref<ui::ScoreChip>& card : cards_)
        card->turn = ui::ScoreChip::Turn::None;
}

// Arrow and prompt go together, while the player chip has its own switch, so the call to roll can
// vanish with the player's name still showing.
void TurnDisplay::showArrow(bool shown) {
    arrowTurn_.object().setShown(shown);
    prompt_->object().setShown(shown);
}

// Expects a race with no more tokens than the display was built with.
void TurnDisplay::showSteps(const Race& race) {
    for (int colour = 0; colour < race.tokens(); ++colour)
        cards_[colour]->set(race.steps(colour));
}

} // namespace thistlecap::snakes
