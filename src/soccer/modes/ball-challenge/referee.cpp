/*
 * Counts the tagged balls afresh on every frame, writes the counts to the floor labels and corner
 * chips, and ends the match when the clock runs out or a zone first empties. Both paths wait a
 * second and then count again, so the result rests on where the balls lie after the wait, not on
 * what set it off. challengeWinner judges that second count, and challengeOutcome puts the verdict
 * into words for the panel.
 */
#include "soccer/modes/ball-challenge/referee.h"

#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "soccer/modes/ball-challenge/ball.h"
#include "soccer/modes/ball-challenge/rules.h"
#include "soccer/modes/menus.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::soccer {

namespace {

/// Why it ended: the clock, or a zone with no ball left.
std::string whyItEnded(int winner, const std::vector<int>& counts, bool timeIsUp) {
    if (timeIsUp)
        return "Time ran out.";
    // A draw has to be ruled out first, because winner - 1 would then be -1.
    if (winner != 0 && counts[winner - 1] == 0)
        return fmt::format("{} emptied their zone.", ui::playerName(winner));
    // Four players can also be decided by a lone lead after a ball has rolled back, as with {1, 6,
    // 6, 7}. Neither reason is true then, so none is given.
    return {};
}

} // namespace

ui::Outcome challengeOutcome(int winner, const std::vector<int>& counts, bool timeIsUp) {
    const std::string why = whyItEnded(winner, counts, timeIsUp);
    if (counts.size() == 2) {
        // As the corner chips do, each side scores the balls that lie with the other.
        const std::vector<int> scores{counts[1], counts[0]};
        ui::Outcome outcome = winner == 0 ? ui::Outcome::draw(scores) : ui::Outcome::win(winner, scores);
        outcome.detail = why;
        outcome.caption = "Balls in the other player's zone";
        return outcome;
    }
    // The fewest balls left win.
    ui::Outcome outcome = winner == 0 ? ui::Outcome::draw() : ui::Outcome::win(winner);
    outcome.rows = ui::Outcome::fewestFirst(counts, winner);
    outcome.detail = why;
    outcome.caption = "Balls left in each zone";
    return outcome;
}

SkorGoster::SkorGoster(party::CountdownClock& clock, ui::ResultPanel& GameOverPanel)
    : clock_(clock), GameOverPanel_(GameOverPanel) {
    clock.timedOut.add(*this, [this] { decideSoon(true); });
}

void SkorGoster::onStart() {
    const int players = store().getInt(keys::ballChallengePlayers);
    endsEarly_ = players == 2 || players == 4;
    for (const int player : {1, 2})
        store().set(keys::knockoutScore(player), 0);
    ui::playEffect("common/turn", 0.3f);
}

std::vector<int> SkorGoster::countBalls() const {
    std::vector<int> counts;
    for (std::size_t zone = 0; zone < zoneCounts.size(); ++zone)
        counts.push_back(static_cast<int>(scene().findAllTagged(ballTags[zone]).size()));
    return counts;
}

void SkorGoster::onFrame() {
    const std::vector<int> counts = countBalls();
    for (std::size_t zone = 0; zone < counts.size(); ++zone)
        zoneCounts[zone]->text = std::to_string(counts[zone]);
    // With four players there are no chips and the loop is skipped. With two, counts of {3, 7} put
    // 7 on player 1's chip.
    for (std::size_t side = 0; side < sentAway.size(); ++side)
        sentAway[side]->set(counts[1 - side]);
    // Clearing the flag at once keeps the wait from being started anew on each frame while the
    // zone stays empty. If one ball rolls back, as in {1, 9}, two players get no verdict and play
    // on to the clock.
    if (endsEarly_ && !clock_.finished() && std::ranges::min(counts) == 0) {
        endsEarly_ = false;
        decideSoon(false);
    }
}

// The balls have a second in which to roll back.
void SkorGoster::decideSoon(bool timeIsUp) {
    after(1, [this, timeIsUp] {
        const std::vector<int> counts = countBalls();
        // A zone may empty just before the clock runs out, so two waits can overlap; the open
        // panel stops the later one.
        if (const std::optional<int> winner = challengeWinner(counts, timeIsUp);
            winner && !GameOverPanel_.isOpen())
            showResult(*winner, counts, timeIsUp);
    });
}

void SkorGoster::showResult(int winner, const std::vector<int>& counts, bool timeIsUp) {
    clock_.finish();
    ui::playEffect("common/win", ui::jingleVolume);
    GameOverPanel_.show(challengeOutcome(winner, counts, timeIsUp).silent());
    after(3.7f, [] { gameTime().scale = 0; });
}

} // namespace thistlecap::soccer
