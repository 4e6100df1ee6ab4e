/*
 * Counts a turn's time and looks up the share that has gone in a table of bands, which sets the
 * ring's colour and the late cues. An empty elapsed_ means that no turn is running: nothing counts
 * and only the dark ring is drawn. When the time is up, the timer stops itself and then signals
 * TimerOver.
 */
#include "tabletop/carrom/turn_timer.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_time.h"
#include "ui/theme.h"

namespace thistlecap::carrom {
namespace {

enum class Cue { None, Warn, Flash };

/// What holds until a share of the turn has gone.
struct Band {
    float until;
    Color color;
    Cue cue;
    float growth; ///< Of the score tab, when the cue is given.
};

constexpr float pulse = 0.03f;
// Must stay sorted by `until`, as the first band that ends after the share is taken. In a turn of
// 15 seconds the first warning comes at 13.5 and the first flash at 14.25. The growths add up to
// 0.
constexpr std::array<Band, 9> bands{{{0.35f, ui::green.top, Cue::None, 0},
                                     {0.65f, ui::yellow.top, Cue::None, 0},
                                     {0.90f, rgb(0xFF8A3D), Cue::None, 0},
                                     {0.95f, ui::red.top, Cue::Warn, 0},
                                     {0.96f, white, Cue::Flash, pulse},
                                     {0.97f, ui::red.top, Cue::Warn, -pulse},
                                     {0.98f, white, Cue::Flash, pulse},
                                     {0.99f, ui::red.top, Cue::Warn, -pulse},
                                     {1, ui::red.top, Cue::None, 0}}};

} // namespace

void Timer::onFrame() {
    if (!elapsed_)
        return;
    *elapsed_ += gameTime().delta;
    const float share = *elapsed_ / timerValue;
    const auto band =
        std::find_if(bands.begin(), bands.end(), [share](Band each) { return share < each.until; });
    if (band == bands.end()) {
        // Stopped before the signal, so that a listener may start the next turn at once.
        DisableTimer();
        TimerOver();
        return;
    }

    bandColor_ = band->color;
    // Warn and Flash take turns, so a cue is given once although its band lasts many frames.
    if (band->cue != (yaks_ ? Cue::Flash : Cue::Warn))
        return;
    yaks_ = !yaks_;
    scoretab_.localScale += band->growth;
    if (yaks_)
        playSound("common/tick", 0.5f);
}

void Timer::draw(Painter& painter) const {
    constexpr float radius = 92;
    painter.ring({0, 0}, radius, 28, ui::ink);
    // Grows clockwise from the top: after 3.75 seconds it covers a quarter, from 0 to 90 degrees.
    if (elapsed_)
        painter.arc({0, 0}, radius, 18, 90 - 360 * *elapsed_ / timerValue, 90, bandColor_);
}

} // namespace thistlecap::carrom
