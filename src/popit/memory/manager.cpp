/*
 * Runs the game from two entries: press opens or closes cards, and onFrame compares them once two
 * are open and a finger lifts. A comparison updates the cards, the score or the turn, and then the
 * readouts. The last pair starts finish, and a lone player's clock can start timerloserefekt; both
 * routines end in showResult. The number of scores tells the modes apart, and the clock is touched
 * only when there is one score.
 */
#include "popit/memory/manager.h"

#include "engine/input/input.h"
#include "engine/store/store.h"
#include "popit/memory/keys.h"
#include "ui/effects.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::memory_cards {
namespace {

constexpr float volume = 0.45f;

} // namespace

// No chips still give one score, which is what makes solo() true. The labels must be set already,
// as showStanding writes on them.
GameManagerS2S::GameManagerS2S(Table table, ui::ResultPanel& result)
    : table_(std::move(table)), result_(result), scores_(std::max<std::size_t>(table_.chips.size(), 1)) {
    showStanding();
}

void GameManagerS2S::onStart() {
    // Clears the win stored by an earlier game; celebrate sets it again.
    if (solo())
        after(2, [] { store().set(shineKey, 0); });
}

void GameManagerS2S::press(Card& card) {
    // An open card may always be closed again, even when two are up; another card opens only while
    // fewer than two are.
    if (card.state() == Card::State::FaceUp || faceUp().size() < 2)
        card.flipCard();
}

void GameManagerS2S::onFrame() {
    const std::vector<Finger>& fingers = input().fingers();
    if (std::any_of(fingers.begin(), fingers.end(), std::mem_fn(&Finger::ended)))
        if (const std::vector<Card*> open = faceUp(); open.size() == 2)
            cardComparison(*open[0], *open[1]);
    // The order matters: solo() guards the clock, which other games lack, and the exchange comes
    // last so that the flag rises only when time is up. It also lets the routine start just once.
    // Cards can still be turned after this, so the score is noted now.
    if (solo() && matches_ > 0 && table_.clock->finished() && !std::exchange(timeRanOut_, true)) {
        pairsInTime_ = scores_[0];
        run(timerloserefekt());
    }
}

std::vector<Card*> GameManagerS2S::faceUp() const {
    std::vector<Card*> open;
    for (const Ref<Card>& card : table_.cards)
        if (card->state() == Card::State::FaceUp)
            open.push_back(card.get());
    return open;
}

void GameManagerS2S::cardComparison(Card& first, Card& second) {
    // A step is one comparison, not one card.
    ++steps_;
    if (first.cardValue() == second.cardValue()) {
        scorePair(first, second);
    } else {
        first.miss();
        second.miss();
        // Only a miss passes the turn on: of four players, index 3 is followed by 0. A lone player
        // stays at 0.
        sirakimde_ = wrap(sirakimde_ + 1, static_cast<int>(scores_.size()));
        ui::playEffect("common/wrong", volume);
    }
    showStanding();
}

void GameManagerS2S::scorePair(Card& first, Card& second) {
    const Tint tint = ui::playerTint(playerOnTurn());
    for (Card* card : {&first, &second}) {
        card->match(tint);
        ui::burst(card->object().position(), tint.light(), 170);
    }
    ++scores_[sirakimde_];
    ui::playEffect("common/correct", volume);
    if (--matches_ > 0)
        return;
    if (solo()) {
        // The clock steps first, so a pair in the frame in which it reaches zero came too late. Otherwise
        // it stands still.
        if (table_.clock->finished() && !std::exchange(timeRanOut_, true))
            pairsInTime_ = scores_[0] - 1;
        table_.clock->finish();
    }
    run(finish());
}

void GameManagerS2S::showStanding() {
    table_.stepText->text = fmt::format("Steps Used: {}", steps_);
    // This counts down from 13, as matches_ holds the pairs still to be found.
    table_.matchText->text = fmt::format("Number of Matches: {}", matches_);
    for (int player = 0; player < std::ssize(table_.chips); ++player) {
        table_.chips[player]->set(scores_[player]);
        if (finished())
            table_.chips[player]->turn = ui::ScoreChip::Turn::None;
        else
            table_.chips[player]->setMyTurn(player == sirakimde_);
    }
}

Routine GameManagerS2S::finish() {
    co_await seconds(0.1f);
    ui::playEffect("common/sparkle", volume);
    if (!solo())
        showResult(ui::Outcome::mostWins(scores_, {"pair", "pairs", "Pairs found"}, "found"));
    else if (timeRanOut_)
        showLoss();
    else
        co_await celebrate();
}

Routine GameManagerS2S::celebrate() {
    // Stored before the waits, so that the rays are lit by the time the panel opens, 3 seconds
    // after the last pair.
    store().set(shineKey, 1);
    const auto growCards = [this](float amount) {
        for (const Ref<Card>& card : table_.cards)
            tween::scale(card->object(), card->object().localScale + amount, 1);
    };
    growCards(0.1f);
    co_await seconds(0.55f);
    growCards(-0.1f);
    co_await seconds(2.35f);
    showResult(ui::Outcome::solo(true, fmt::format("All pairs in {} steps", steps_)));
}

Routine GameManagerS2S::timerloserefekt() {
    static constexpr std::array pausesAfterBeats{0.28f, 0.18f, 0.6f, 0.2f, 0.6f, 1.f};
    for (const float pause : pausesAfterBeats) {
        ui::playEffect("common/thud", 0.3f);
        // The states are read anew on each of the six beats, so a card matched in between no
        // longer shakes.
        for (const Ref<Card>& card : table_.cards)
            if (card->state() != Card::State::Matched)
                card->shudder();
        co_await seconds(pause);
    }
    showLoss();
}

void GameManagerS2S::showLoss() {
    showResult(
        ui::Outcome::solo(false, fmt::format("Time ran out: {} of {} pairs", pairsInTime_, pairCount)));
}

void GameManagerS2S::showResult(const ui::Outcome& outcome) {
    // If the last pair is found during the thuds, both finish and timerloserefekt arrive here; the
    // first one opens the panel and the other is dropped.
    if (result_.isOpen())
        return;
    ui::playEffect(outcome.sound, ui::jingleVolume);
    result_.show(outcome.silent());
}

} // namespace thistlecap::memory_cards
