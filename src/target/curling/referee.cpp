/*
 * Runs a curling match as a chain of timed routines. Each turn sets the current player's stone on
 * its spot, waits for that stone's signal, counts the rings under it, shows and books the points,
 * then passes the turn or ends the match. The current player's number selects both the stone and
 * the score card, so it may change only once everything about the old turn is finished.
 */
#include "target/curling/referee.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "target/common/flying_points.h"
#include "ui/effects.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::curling {
namespace {

constexpr float volume = 0.3f;

} // namespace

kacpuanalti::kacpuanalti(Setup setup) : match_(std::move(setup)) {
    // Every stone gets the same listener, and puan judges the current player's stone, not the one
    // that signalled. That holds as long as only the stone whose turn it is can be played.
    for (const Stone& each : match_.stones)
        each.flick.puanikac.add([this] { run(puan()); });
}

void kacpuanalti::callStone() {
    const int round = card().shotsTaken();
    stone().flick.placeAt(stoneSpot);
    match_.rink.layOut(round);
    match_.board.showTurn(kacincioyuncu_);
    match_.board.say(match_.board.solo()
                         ? "Score " + std::to_string(pointsToWinAlone) + " with three stones"
                         : target::colouredName(kacincioyuncu_) + " plays stone " +
                               std::to_string(round + 1) + " of " + std::to_string(stonesEach),
                     {kacincioyuncu_});
}

Routine kacpuanalti::puan() {
    // The stone is pinned first, so that nothing shifts it while it is judged. Showing the finder
    // zeroes the counts, and the short wait gives physics time to report the rings before they are
    // read.
    stone().flick.object().get<Body>()->setKinematic(true);
    stone().sayibulucu.show();
    co_await seconds(0.2f);

    const RingCounts met = dokunma::counts();
    if (const std::optional<int> ring = scoringRing(met)) {
        // Started without waiting, so the flight of the points overlaps the 1.2 seconds below. The
        // score must be booked before renktime, which compares a lone player's total with the
        // target.
        run(scoreefekt(*ring));
        co_await seconds(1.2f);
        card().setScore(card().score() + ringPoints[*ring]);
    }
    co_await renktime(met);
    handOver();
}

Routine kacpuanalti::scoreefekt(int ring) {
    constexpr std::array medals{ui::blue, ui::yellow, ui::red};
    constexpr std::array blinkColors{rgb(0x5A93FF), rgb(0xFFE800), rgb(0xFF4757)};
    // Fetched before the first wait, so the blink stays on this card even if the turn passes
    // meanwhile.
    target::ScoreCard& scorer = card();
    target::flyPoints(ringPoints[ring], medals[ring], stone().look, scorer.scoreText());
    ui::burst(stagePosition(stone().look), white, 150);
    ui::playEffect("common/coin", volume);
    co_await seconds(1);
    co_await scorer.blink(blinkColors[ring], ring + 1, volume, ring == ringCount - 1 ? 2 : 0);
}

Routine kacpuanalti::renktime(RingCounts met) {
    co_await seconds(0.5f);
    if (const std::optional<int> ring = litRing(met)) {
        ui::playEffect("common/sparkle", volume);
        if (!match_.board.solo() || card().score() >= pointsToWinAlone)
            ui::burst(stagePosition(card().scoreText()), ui::playerTint(kacincioyuncu_).light(), 160);
        // Ends on false, which leaves the rink with no ring lit.
        for (const bool lit : {true, false, true, false}) {
            co_await seconds(0.2f);
            match_.rink.litRing = lit ? ring : std::nullopt;
        }
    } else if (!scoringRing(met)) {
        ui::playEffect("common/wrong", 0.15f);
        ui::floatText("No points", stagePosition(stone().look), ui::thistle.top,
                      ui::seatFacing(kacincioyuncu_));
    }
    co_await seconds(0.3f);
}

void kacpuanalti::handOver() {
    // The marks and the hiding below still concern the old player, so the number advances after
    // them.
    const target::Scoreboard& board = match_.board;
    dokunma::clearCounts();
    stone().sayibulucu.hide();
    card().mark(Picture("curling/mark", ui::playerTint(kacincioyuncu_)));
    // Turns go round in player order, so the last player is the last to run out of stones. The
    // early return leaves the final stone in view for the finale.
    if (board.card(board.players()).outOfShots()) {
        run(sonuctime());
        return;
    }
    stone().flick.object().hide();
    kacincioyuncu_ = board.after(kacincioyuncu_);
    callStone();
    ui::playEffect("common/turn", volume);
}

Routine kacpuanalti::soloFinale(bool won) {
    tween::scale(stone().look, 0, 0.35f);
    if (won) {
        co_await tween::scale(card().object(), 1.5f, 0.15f).loops(6, Loop::Yoyo).done();
        co_await seconds(0.5f);
    } else {
        ui::burst(stagePosition(stone().look), ui::red.top, 240);
        ui::playEffect("common/explosion", volume);
        co_await seconds(1.75f);
    }
}

Routine kacpuanalti::sonuctime() {
    ui::Outcome outcome = match_.board.ranking({"point", "points", "Points"}, "every stone is played");
    if (match_.board.solo()) {
        // Reaching the target exactly is enough: 50 + 100 + 0 = 150 wins.
        const bool won = card().score() >= pointsToWinAlone;
        outcome = ui::Outcome::solo(won, std::to_string(card().score()) + " points, " +
                                             std::to_string(pointsToWinAlone) + " needed");
        co_await soloFinale(won);
    } else {
        stone().flick.object().hide();
    }
    co_await seconds(0.5f);
    co_await target::conclude(match_.board, match_.result, outcome, 3.7f);
}

} // namespace thistlecap::curling
