/*
 * Runs the score of a two-player knockout match: clears the stored scores, copies them to the
 * chips each frame and shows the result once.
 */
#include "soccer/copies/piece_score.h"

#include "engine/audio/audio_source.h"
#include "engine/store/store.h"
#include "soccer/core/keys.h"
#include "soccer/modes/knockout/layouts.h"
#include "ui/sound.h"

namespace thistlecap::soccer {
namespace {

std::vector<int> scores() {
    return {store().getInt(keys::knockoutScore(1)), store().getInt(keys::knockoutScore(2))};
}

} // namespace

void SkorGosterQuorv1::onStart() {
    for (const int player : {1, 2})
        store().set(keys::knockoutScore(player), 0);
}

void SkorGosterQuorv1::onFrame() {
    const std::vector<int> now = scores();
    for (const int side : {0, 1})
        chips_[side]->set(now[side]);
    const bool over = std::ranges::max(now) >= piecesToKnockOut || manager_.state().gameIsFinished;
    // The flag is set in the first frame that is over, so later frames return here.
    if (!over || std::exchange(skoryazdir_, true))
        return;
    after(0.1f, [this] {
        playSound("common/win", ui::jingleVolume);
        // Scores are read afresh, so a piece lost during the delay still counts.
        GameOverPanel_.show(ui::Outcome::highestWins(scores()).silent());
    });
}

} // namespace thistlecap::soccer
