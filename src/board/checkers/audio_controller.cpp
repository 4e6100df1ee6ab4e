#include "board/checkers/audio_controller.h"

#include "ui/sound.h"

namespace thistlecap::checkers {

void AudioController::PlayOneShotAudio(AudioType type) {
    if (!ui::effectsOn())
        return;
    switch (type) {
    case AudioType::Move:
        return ui::playEffect("common/place", 0.2f);
    case AudioType::Capture:
        return ui::playEffect("common/capture", 0.7f);
    case AudioType::Random:
        return ui::playEffect("common/spin-tick");
    case AudioType::SuperChecker:
        return ui::playEffect("common/power-up");
    case AudioType::GameOver:
        after(resultDelay, [] { ui::playEffect("common/win"); });
    }
}

} // namespace thistlecap::checkers
