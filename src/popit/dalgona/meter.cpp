/*
 * Shows the strain as a bar with a caption that warns and finally reports the break. The strain is
 * changed from outside and read afresh at each draw, while the caption changes only through warn
 * and showBroken.
 */
#include "popit/dalgona/meter.h"

#include "engine/animation/tween.h"
#include "engine/scene/game_time.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::dalgona {
namespace {

constexpr Rect track{{0, -30}, {310, 40}};

} // namespace

CrackMeter::CrackMeter() : caption_(ui::label(object(), {}, {0, 28}, ui::bodyText)) {
    warn(false);
}

void CrackMeter::warn(bool warning) {
    // warn is called in every frame, even after a break, and would otherwise overwrite "Broken!"
    // at once.
    if (broken_)
        return;
    caption_.text = warning ? "Careful!" : "Crack meter";
    caption_.color = warning ? ui::red.top : white;
    // The angle is worked out from the clock at each call, so the caption shakes only while the
    // calls go on.
    caption_.object().turned(warning ? 5 * std::sin(30 * static_cast<float>(gameTime().sinceLoad)) : 0);
}

void CrackMeter::showBroken() {
    broken_ = true;
    caption_.text = "Broken!";
    caption_.color = ui::red.top;
    caption_.object().turned(0);
    tween::punchRotation(object(), {0, 0, 7}, 0.6f);
}

void CrackMeter::draw(Painter& painter) const {
    ui::paintWell(painter, {.size = {356, 148}}, 34);
    const Color calm = mix(ui::green.top, ui::yellow.top, progressBetween(0.3f, 0.6f, strain.value));
    ui::paintBar(painter, track, strain.value, strain.high() ? ui::red.top : calm, ui::dusk);
    // A notch where the warning starts, standing out of the track so that it is not taken for fill.
    const float danger = track.min().x + Strain::warnsAbove * track.size.x;
    // At x = -155 + 0.7 * 310 = 62.
    painter.line({danger, track.min().y - 7}, {danger, track.max().y + 7}, 7, ui::red.side);
}

} // namespace thistlecap::dalgona
