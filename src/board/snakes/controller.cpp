/*
 * Drives a race as a loop: a roll, from the button or the computer's timer, starts
 * DiceShiftRoutine, which plays the move in race_, waits for the token to act it out and calls
 * InitializeDice to set up the next roll. During a walk, climb or slide, race_ is therefore ahead
 * of the picture. Once the race is over, the loop ends in the result panel.
 */
#include "board/snakes/controller.h"

#include "board/snakes/board.h"
#include "ui/effects.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::snakes {
namespace {

constexpr float rollTime = 1;
constexpr float computersPause = 0.7f;
constexpr float bannerDelay = 1;
constexpr std::array places{"1st", "2nd", "3rd", "4th"};

/// Such as "P3 reached 100 first, then P1 and P2."
std::string finishLine(const std::vector<Colour>& finishers, bool againstComputer) {
    std::string line =
        fmt::format("{} reached {} first", sideName(finishers.front(), againstComputer), lastBlock);
    // A single finisher adds nothing here. The std::string is needed, since two plain character
    // pointers cannot be added.
    for (std::size_t i = 1; i < finishers.size(); ++i)
        line += (i == 1 ? ", then " : " and ") + std::string(sideName(finishers[i], againstComputer));
    return line + ".";
}

} // namespace

// race_ counts tokens_ and not the parameter, which has been moved from by then. tokens_ is
// declared before race_ and is thus filled first.
SnakeLadderScript::SnakeLadderScript(std::vector<Ref<Token>> tokens, bool againstComputer,
                                     TurnDisplay& display, ui::ResultPanel& result)
    : tokens_(std::move(tokens)), againstComputer_(againstComputer), display_(display), result_(result),
      race_(static_cast<int>(tokens_.size())) {
    display.die.button.clicked.add(*this, [this] { RollDiceMethod(); });
}

void SnakeLadderScript::RollDiceMethod() {
    display_.showArrow(false);
    ui::playEffect("common/dice-roll");
    run(DiceShiftRoutine(display_.die.roll()));
}

Routine SnakeLadderScript::DiceShiftRoutine(int roll) {
    co_await seconds(rollTime);
    // Read before play, which can pass the turn on; comparing the two at the end tells whether the
    // same colour rolls again.
    const Colour colour = race_.turn();
    const Move move = race_.play(roll);
    Token& token = *tokens_[colour];
    if (move.landing == move.start) {
        ui::playEffect("common/denied", 0.5f);
        ui::floatText("Too far!", blockPlace(move.start) - Vec2(0, 120), ui::cream.top);
    } else {
        co_await token.walk(move.start, move.landing);
    }
    // landing is where the roll leads, and end is where the token comes to rest: higher by a
    // ladder, lower by a snake, equal on a plain block.
    if (move.end > move.landing)
        co_await token.climb(move.end);
    if (move.end < move.landing)
        co_await token.slide(Jump{move.landing, move.end}, static_cast<float>(roll) / 3);
    if (move.end == lastBlock)
        finish(colour);
    InitializeDice(race_.turn() == colour);
}

void SnakeLadderScript::finish(Colour colour) {
    ui::burst(blockPlace(lastBlock), tintOf(colour).top, 200);
    if (race_.over())
        return;
    ui::playEffect("common/win", ui::jingleVolume);
    // Relies on play having put this finisher into playersRank: one entry gives index 0, "1st".
    const std::string banner = std::string(sideName(colour, againstComputer_)) + " is " +
                               places[race_.playersRank().size() - 1] + "!";
    // The race may end during the delay, and then the open panel takes the banner's place.
    after(bannerDelay, [this, banner, colour] {
        if (!result_.isOpen())
            ui::announce(banner, tintOf(colour), 1.5f);
    });
}

void SnakeLadderScript::InitializeDice(bool rollsAgain) {
    arrangeTokens();
    display_.showSteps(race_);
    if (race_.over()) {
        display_.endTurns();
        return result_.show(outcome());
    }

    const bool computersTurn = againstComputer_ && race_.turn() == Green;
    display_.setTurn(race_.turn());
    display_.showArrow(!computersTurn);
    display_.showLabel(!computersTurn || rollsAgain);
    display_.die.button.interactable = !computersTurn;
    if (rollsAgain)
        ui::floatText("Again!", Vec2(display_.die.object().position()) + Vec2(0, 110), ui::cream.top);
    if (computersTurn)
        after(computersPause, [this] { RollDiceMethod(); });
}

void SnakeLadderScript::arrangeTokens() {
    // Each token learns how many share its block, itself included, and how many of those have a
    // lower colour. With red (0), blue (2) and yellow (3) together, blue gets 1 and 3.
    for (int colour = 0; colour < race_.tokens(); ++colour) {
        int before = 0;
        int together = 0;
        for (int other = 0; other < race_.tokens(); ++other) {
            const bool shares = race_.steps(other) == race_.steps(colour);
            together += shares;
            before += shares && other < colour;
        }
        tokens_[colour]->stand(race_.steps(colour), before, together);
    }
}

ui::Outcome SnakeLadderScript::outcome() const {
    const std::vector<Colour> standings = race_.standings();
    const Colour winner = standings.front();
    ui::Outcome outcome{.title = std::string(sideName(winner, againstComputer_)) + " wins!",
                        .tint = tintOf(winner),
                        .celebrate = true,
                        .sound = "common/win",
                        .detail = finishLine(race_.playersRank(), againstComputer_)};
    // solo replaces the whole outcome, so the rows can only be added after it.
    if (againstComputer_)
        outcome = ui::Outcome::solo(winner == Red, winner == Red ? "You beat the computer!"
                                                                 : "The computer got there first.");
    // The number of rows so far picks the place: with none yet, the winner gets "1st".
    for (const Colour colour : standings)
        outcome.rows.push_back({.tint = tintOf(colour),
                                .value = places[outcome.rows.size()],
                                .name = sideName(colour, againstComputer_)});
    return outcome;
}

} // namespace thistlecap::snakes
