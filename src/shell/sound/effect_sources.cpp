/*
 * Plays effects through ui::playEffect, and sets up sources by the effects switch, which EfektAc
 * reads once and audiovarmi reads each frame.
 */
#include "shell/sound/effect_sources.h"

#include "engine/platform/services.h"
#include "engine/scene/game_time.h"
#include "ui/sound.h"

namespace thistlecap::shell {

void EffectPlayer::play() {
    ui::playEffect(*source_, clip_, volume_);
}

void CloseControlSound::clickkapatma() {
    constexpr float volume = 0.35f;
    ui::playEffect(source_, click_clip_, volume);
}

void hover_controller::end_hover() {
    services().resetCursor();
}

void musictime::onFrame() {
    // Clears the request as it reads it, so setting tekrar once plays the clip once.
    if (std::exchange(tekrar, false))
        play();
}

void EfektAc::onStart() {
    constexpr float delay = 0.75f;
    after(delay, [this] { object().get<AudioSource>()->setEnabled(ui::effectsOn()); });
}

void audioPitch::onStart() {
    object().get<AudioSource>()->pitch = static_cast<float>(startingPitch);
}

void audioPitch::onFrame() {
    float& pitch = object().get<AudioSource>()->pitch;
    // With the defaults the pitch falls 4 / 5 = 0.8 a second, reaches 0 after about 5 seconds and
    // then stops falling.
    if (pitch > 0)
        pitch -= gameTime().delta * static_cast<float>(startingPitch) / static_cast<float>(timeToDecrease);
}

void audiovarmi::onFrame() {
    if (ui::effectsOn())
        object().get<AudioSource>()->clip = firses_;
}

} // namespace thistlecap::shell
