#include "soccer/core/match/time_warnings.h"

#include "ui/sound.h"

namespace thistlecap::soccer {
namespace {

constexpr float tickVolume = 0.5f;

/// One beat of the last ten seconds: it comes after a wait, and is a red tick or a silent white.
struct Beat {
    float wait;
    bool ticks;
};
constexpr Beat lastBeats[]{{1, true}, {1, false}, {1, true}, {1, false}, {1, true},
                           {1, true}, {1, true},  {1, true}, {1, true},  {0.7f, true}};

} // namespace

void TimeWarnings::onFrame() {
    const GlobalGameManager& manager = *manager_;
    if (manager.set.flagship && !manager.fixture.solo() && !sonTime_ && manager.clock().secondsLeft == 10) {
        sonTime_ = true;
        run(sontimer());
    }

    const int player = manager.state().whosTurn;
    const bool thinking = manager.state().mayPlay(player) && !manager.state().shootHappened;
    if (manager.set.warnsOfLowTime && thinking && manager.timeBar(player).atWarningMark() && !barRed(player))
        barWarnings_[player - 1] = run(time3saniye());
}

Routine TimeWarnings::sontimer() {
    for (const Beat beat : lastBeats) {
        co_await seconds(beat.wait);
        if (manager_->state().gameIsFinished)
            co_return;
        clockRed_ = beat.ticks;
        if (beat.ticks)
            playSound("common/tick", tickVolume); // Even while sound effects are off.
    }
}

Routine TimeWarnings::time3saniye() {
    for (int tick = 0; tick < 3; ++tick) {
        co_await seconds(1);
        ui::playEffect("common/tock", tickVolume);
    }
    co_await seconds(0.5f);
}

} // namespace thistlecap::soccer
