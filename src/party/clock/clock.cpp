/*
 * Runs a countdown set up by one ClockKind and writes it to a label. The time left is either
 * worked out afresh from the time since the scene load or lowered by each frame's delta. While
 * running() holds, each frame takes a step, which starts the warning routine once and ends in the
 * time-out. The finished flag is kept outside the clock under the kind's name, so game code can
 * stop the clock and its warning without a reference to it.
 */
#include "party/clock/clock.h"

#include "engine/animation/tween.h"
#include "engine/scene/game_time.h"
#include "shell/countdown.h"
#include "ui/paint.h"
#include "ui/readouts.h"
#include "ui/screen.h"

#include <cmath>
#include <map>

namespace thistlecap::party {
namespace {

constexpr int beforePieces = -100;
constexpr float tickVolume = 0.5f;

struct FinishedFlags {
    std::map<std::string, bool> byName;
};

bool countsFromLoad(const ClockKind& kind) {
    return kind.counts == ClockKind::Counts::FromSceneLoad;
}

} // namespace

// A name met for the first time gets a false entry. A map leaves its entries in place as it grows,
// so the returned reference stays good.
bool& gameIsFinished(const ClockKind& kind) {
    return shared<FinishedFlags>().byName[kind.name];
}

// A gated clock that counts from the load waits at the time it will have when the gate opens. With
// a ready-set-go of 4 s, a 30 s clock would stand at 26 instead of jumping there from 30.
CountdownClock::CountdownClock(const ClockKind& kind, Label& timeText)
    : kind_(kind), timeText_(timeText), anases_(object().add<AudioSource>()),
      gameTimer_(kind.gated && countsFromLoad(kind) ? kind.length - shell::GeriSayimAudio::length
                                                    : kind.length) {
    setUpdateOrder(beforePieces);
    gameIsFinished(kind_) = false;
    showTime();
}

void CountdownClock::onStart() {
    started_ = true;
    if (kind_.resumes)
        gameTime().scale = 1;
    catchUp();
}

void CountdownClock::onEnable() {
    if (started_)
        catchUp();
}

void CountdownClock::onFrame() {
    if (running())
        manageGameStatus();
}

bool CountdownClock::running() const {
    const bool waiting = kind_.gated && !shell::GeriSayimAudio::GerisayimBitti();
    return !waiting && !finished();
}

/// A hidden clock takes no steps while the time since the load goes on. Once shown, even by a routine after
/// this frame's step, it shows the time as of then.
void CountdownClock::catchUp() {
    if (!countsFromLoad(kind_) || !running())
        return;
    // A 30 s clock first shown 12 s after the load reads 18. If nothing is left, it shows zero and
    // leaves the time-out to the next step.
    gameTimer_ = std::max(kind_.length - gameTime().sinceLoad, 0.f);
    showTime();
}

void CountdownClock::manageGameStatus() {
    const bool fromLoad = countsFromLoad(kind_);
    const float left = fromLoad ? kind_.length - gameTime().sinceLoad : gameTimer_ - gameTime().delta;
    gameTimer_ = std::max(left, 0.f);
    showTime();

    const float warningTime = fromLoad ? 10 : 10.1f;
    if (left <= 0) {
        // The flag is set before the signal, so listeners find it true and running() lets no
        // second time-out through.
        finish();
        timedOut();
        if (kind_.shakes)
            run(rotatetimer());
    } else if (left <= warningTime && !sonTime_) {
        sonTime_ = true;
        run(sontimer());
    }
}

void CountdownClock::showTime() {
    const float whole = countsFromLoad(kind_) ? std::ceil(gameTimer_) : std::round(gameTimer_);
    timeText_.text = ui::clockText(static_cast<int>(whole));
    if (kind_.compact)
        std::erase(timeText_.text, ' ');
}

/// The warning is heard whatever the sound switches say.
void CountdownClock::tick() {
    anases_.playOneShot("common/tick", tickVolume);
    tween::punchScale(timeText_.object(), Vec3(0.14f), 0.25f, 4);
}

Routine CountdownClock::sontimer() {
    // Ticks fall 1, 3, 5, 6, 7, 8 and 9 s into the warning, then at 9.7 s, and at 9.85 s too for a
    // kind with `ninthTick`. The flag is read again after each wait, as the game may have been
    // decided meanwhile.
    for (int second = 1; second <= 9; ++second) {
        co_await seconds(1);
        if (finished())
            co_return;
        const bool rests = second == 2 || second == 4;
        timeText_.style.color = rests ? ui::cream.top : ui::red.top;
        if (!rests)
            tick();
    }
    co_await seconds(0.7f);
    if (!finished())
        tick();
    co_await seconds(0.15f);
    if (kind_.ninthTick && !finished())
        tick();
}

Routine CountdownClock::rotatetimer() {
    constexpr float turnTime = 0.15f;
    constexpr float tilt = 5;
    for (int pass = 0; pass < 3; ++pass) {
        co_await seconds(turnTime);
        Tween lean = tween::rotateLocal(object(), {0, 0, tilt}, turnTime);
        co_await seconds(0.05f);
        // The lean is cut off after a third of its time, so that it does not turn the plate
        // against the next tween.
        lean.stop();
        tween::rotateLocal(object(), {0, 0, -tilt}, turnTime);
        co_await seconds(turnTime);
        tween::rotateLocal(object(), {0, 0, 0}, turnTime);
    }
    shaken();
}

CountdownClock& addClock(Object& parent, const ClockKind& kind, Vec2 place) {
    const auto paint = [](Painter& painter) { ui::paintWell(painter, {.size = clockSize}, 28); };
    Object& plate = ui::drawing(parent, "Timer", paint).object().at(place);
    ui::picture(plate, "icons/clock", {-108, 0}, 60, ui::yellow.top);
    Label& text = ui::label(plate, "", {34, 0}, {.size = 56, .color = ui::cream.top, .width = 210});
    return plate.add<CountdownClock>(kind, text);
}

} // namespace thistlecap::party
