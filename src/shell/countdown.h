#pragma once

#include "engine/render/label.h"
#include "engine/scene/scene.h"
#include "engine/widgets/touch_area.h"

namespace thistlecap::shell {

/// Countdown audio: the ready-set-go phase that opens a game.
class GeriSayimAudio : public Component {
public:
    /// In game time, from the scene's start to the moment play may begin.
    static constexpr float length = 2.27f;

    GeriSayimAudio();

    /// Countdown finished: true once play may begin. It stays so until the next countdown starts.
    static bool GerisayimBitti();

    Object& canvasUst;       ///< The overlay, hidden at the end.
    Ref<Object> timerVarise; ///< The game's clock, if it is to be hidden until the end.

    /// By default the overlay takes every touch, those meant for the pause button too.
    void letTouchesThrough() { shield_.setEnabled(false); }

private:
    void onCreate() override;
    void onStart() override;
    Routine gerisayimses();
    void call(const std::string& text, Tint tint);

    TouchArea& shield_;
    Ref<Object> calls_; ///< The call that stands, once for each seat.
};

/// Whether the running scene has a countdown that still stands over play.
bool countdownStands();

/// Gives a scene the countdown.
GeriSayimAudio& addCountdown(Scene& scene);

} // namespace thistlecap::shell
