/*
 * Plays the kit's music and applies two stored switches, for effects and for music. The flags are
 * read from the store on creation, and each switch event writes flag and store together. In
 * all-sound mode the music switch also pauses the whole listener, which goes through holdListener;
 * after each scene load afterLoad decides whether the kit may sound there at all.
 */
#include "popit/kit/sound_manager.h"

#include "engine/audio/listener.h"
#include "engine/platform/services.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "popit/kit/config.h"

namespace thistlecap::ZQ {

SoundManager::SoundManager(Settings settings)
    : settings(std::move(settings)), mainMusic(object().add<AudioSource>(this->settings.mainMusic)),
      playClipSource_(object().add<AudioSource>()) {
    mainMusic.loop = true;
}

void SoundManager::onCreate() {
    mainMusic.play();
    soundClose_ = store().getInt(effectsClosedKey) == 1;
    musicClose_ = store().getInt(musicClosedKey) == 1;
}

void SoundManager::onStart() {
    scenes().loaded.add(*this, [this] { afterLoad(); });
    ChecksoundAndMusic(); // The scene's switches may lie on a closed panel, where they apply nothing yet.
}

void SoundManager::afterLoad() {
    // In a foreign scene the music stops and the hold on the listener is given up, though the
    // stored switches stay as they are.
    if (!inOwnScene()) {
        mainMusic.stop();
        holdListener(false);
        return;
    }
    mainMusic.volume = settings.otherSceneMusicLevel;
    // Music that is already running plays on from one of the kit's scenes to the next.
    if (!mainMusic.isPlaying())
        mainMusic.play();
    if (const config* kit = config::Instance(); kit && kit->gameConfigEditor.MouseSetting.useMouseSettings)
        services().setCursor(kit->gameConfigEditor.MouseSetting.normalCursor);
    ChecksoundAndMusic();
}

bool SoundManager::inOwnScene() const {
    return std::ranges::count(settings.ownScenes, scenes().name()) > 0;
}

void SoundManager::holdListener(bool hold) {
    // Touches the listener only when this manager's own hold changes. Releasing without a hold
    // does nothing, so a pause set by someone else is not lifted here.
    if (hold != std::exchange(holdsListener_, hold))
        listener().paused = hold;
}

void SoundManager::playClip(const Clip& clip) {
    if (!soundClose_)
        playClipSource_.playOneShot(clip);
}

void SoundManager::soundCloseEvent(bool closed) {
    soundClose_ = closed;
    store().set(effectsClosedKey, closed ? 1 : 0);
}

void SoundManager::musicCloseEvent(bool closed) {
    musicClose_ = closed;
    store().set(musicClosedKey, closed ? 1 : 0);
    if (allSoundClose)
        holdListener(closed && inOwnScene());
    mainMusicMute(closed);
}

void SoundManager::allSoundCloseEvent(bool closed) {
    musicCloseEvent(closed);
    soundCloseEvent(closed);
    ChecksoundAndMusic();
}

void SoundManager::ChecksoundAndMusic() {
    if (allSoundClose) {
        holdListener(musicClose_ && inOwnScene());
        return;
    }
    // Applies closed switches only; an open one changes nothing here.
    if (store().getInt(effectsClosedKey) == 1)
        soundCloseEvent(true);
    if (store().getInt(musicClosedKey) == 1)
        musicCloseEvent(true);
}

void timerTick::clipRun() {
    if (SoundManager* manager = SoundManager::Instance())
        manager->playClip(manager->settings.timerTickClip);
}

} // namespace thistlecap::ZQ
