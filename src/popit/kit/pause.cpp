/*
 * Switches a pause on and off by the time scale, the panel and the sources' mute flags. It
 * remembers which sources it muted itself, so that resuming, or the controller's end, gives sound
 * back to those alone.
 */
#include "popit/kit/pause.h"

#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "popit/kit/sound_manager.h"

namespace thistlecap::ZQ {

void pauseController::PanelOC() {
    open_ = !open_;
    gameTime().scale = open_ ? 0 : 1;
    pausePanel_.setShown(open_);
    if (open_) {
        mute();
        return;
    }
    // Must come before the manager applies its switches, which may mute the music again.
    unmute();
    if (SoundManager* manager = SoundManager::Instance())
        manager->ChecksoundAndMusic();
}

void pauseController::Restart() {
    // Set before the load, so that the pause does not carry over.
    gameTime().scale = 1;
    scenes().reload();
}

void pauseController::MenuReturn() {
    gameTime().scale = 1;
    scenes().load("menu");
}

void pauseController::mute() {
    for (AudioSource* source : scene().findAll<AudioSource>()) {
        const auto carriesIt = [source](const Ref<Object>& hover) {
            return hover.get() == &source->object();
        };
        if (!source->mute && std::ranges::none_of(hovers, carriesIt)) {
            source->mute = true;
            muted_.emplace_back(source);
        }
    }
}

void pauseController::unmute() {
    // Empties the list first, so a second call does nothing; sources destroyed meanwhile are
    // skipped.
    for (const Ref<AudioSource>& source : std::exchange(muted_, {}))
        if (source)
            source->mute = false;
}

} // namespace thistlecap::ZQ
