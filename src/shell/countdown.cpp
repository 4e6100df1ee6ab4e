/*
 * Runs the opening countdown as a coroutine on an overlay above the game. Each step plays or shows
 * its cue and then waits, and the last one sets a shared flag that the game can poll through
 * GerisayimBitti. The overlay takes touches until it is hidden, unless they are let through.
 */
#include "shell/countdown.h"

#include "engine/animation/tween.h"
#include "engine/render/stage.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::shell {
namespace {

constexpr float cueVolume = 0.15f;
// In game time: the wait for the first call, the gap to each of the next two, and how long "Go!" stands.
constexpr float firstCall = 0.25f;
constexpr float callGap = 0.85f;
constexpr float goStands = 0.32f;
// 0.25 + 2 * 0.85 + 0.32 = 2.27. The check allows for float rounding, and stops the build if a
// time is changed without length.
constexpr float lengthError = firstCall + 2 * callGap + goStands - GeriSayimAudio::length;
static_assert(lengthError < 1e-5f && lengthError > -1e-5f, "the calls fill the countdown");

struct Countdown {
    bool finished = false;
};

} // namespace

GeriSayimAudio::GeriSayimAudio()
    : canvasUst(ui::canvas(scene(), "canvasUst", ui::order::countdown)), shield_(canvasUst.add<TouchArea>()) {
    canvasUst.add<Drawing>(
        [](Painter& painter) { painter.box({.size = stage().size + 4.f}, 0, ui::ink.withAlpha(0.4f)); });
}

bool GeriSayimAudio::GerisayimBitti() {
    return shared<Countdown>().finished;
}

// Hides the clock only if timerVarise has been set by then.
void GeriSayimAudio::onCreate() {
    if (timerVarise)
        timerVarise->hide();
}

void GeriSayimAudio::onStart() {
    // The flag is shared beyond this component and may still be true from an earlier countdown.
    shared<Countdown>().finished = false;
    run(gerisayimses());
}

// From the start, "Ready" comes at 0.25, "Set" at 1.10, "Go!" at 1.95 and the end at 2.27.
Routine GeriSayimAudio::gerisayimses() {
    co_await seconds(firstCall);
    ui::playEffect("common/ready", cueVolume);
    call("Ready", ui::red);
    co_await seconds(callGap);
    ui::playEffect("shell/set-go", cueVolume); // Its second beat falls on "Go!".
    call("Set", ui::yellow);
    co_await seconds(callGap);
    call("Go!", ui::green);
    // Only the dark cover fades, in 0.3 of the 0.32 that "Go!" stands.
    tween::fade(*canvasUst.get<Drawing>(), 0, 0.3f);
    co_await seconds(goStands);
    if (timerVarise)
        timerVarise->show();
    shared<Countdown>().finished = true;
    canvasUst.hide();
}

void GeriSayimAudio::call(const std::string& text, Tint tint) {
    // Removes the previous call first, so two never overlap.
    if (calls_)
        calls_->destroyNow();
    calls_ = canvasUst.child("calls");
    constexpr Vec2 size{620, 240};
    const auto paint = [tint](Painter& painter) {
        ui::paintGlossySlab(painter, {.size = size}, 76, tint, 18);
    };
    // The seats are read now, as a scene may say them after it has added the countdown.
    for (const ui::SeatPlace& seat : ui::placesForEverySeat(size)) {
        Object& banner = ui::drawing(*calls_, "call", paint).object().at(seat.place).turned(seat.angle);
        ui::label(banner, text, {0, 0}, {.size = 160, .color = ui::textOn(tint.top)});
        banner.add<ui::PopIn>();
    }
}

bool countdownStands() {
    // Null when the scene has no countdown, which counts as not standing.
    const GeriSayimAudio* countdown = scene().find<GeriSayimAudio>();
    return countdown && countdown->canvasUst.visible();
}

GeriSayimAudio& addCountdown(Scene& scene) {
    return scene.add("Countdown").add<GeriSayimAudio>();
}

} // namespace thistlecap::shell
