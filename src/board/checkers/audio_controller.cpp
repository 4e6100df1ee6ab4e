/*
 * Turns each kind of game event into one sound effect. With effects off, a call does nothing.
 */
#include "board/checkers/audio_controller.h"

#include "ui/sound.h"

namespace thistlecap::checkers {

void AudioController::PlayOneShotAudio(AudioType type) {
    if (!ui::effectsOn())
        return;
    switch (type) {
    case AudioType::Move:
        return ui::playEffect("common/place", 0.6f);
    case AudioType::Capture:
        return ui::playEffect("common/capture", 0.5f);
    case AudioType::Random:
        return ui::playEffect("common/spin-tick");
    case AudioType::SuperChecker:
        return ui::playEffect("common/power-up", 0.5f);
    case AudioType::GameOver:
        // The setting is read before this wait, not after it. `Restart` stops this component's
        // routines to drop a waiting jingle.
        after(resultDelay, [] { ui::playEffect("common/win", ui::jingleVolume); });
    }
}

} // namespace thistlecap::checkers
