/*
 * Plays the looping music across scenes through one live player, found by way of a shared
 * reference. Its volume is moved by fade routines that start when the player does or when a caller
 * asks. Other code can also leave flags in the shared `Requests`, which the live player takes and
 * clears in its next frame to switch "Music Manager" sources.
 */
#include "shell/music_player.h"

#include "engine/core/shared.h"
#include "engine/platform/services.h"
#include "engine/scene/scene.h"
#include "ui/sound.h"

namespace thistlecap::shell {
namespace {

constexpr float fullVolume = 0.2f;
constexpr int fadeSteps = 10;
constexpr float fadeStepTime = 0.1f;

struct LivePlayer {
    Ref<music_redirect> player;
};

} // namespace

music_redirect::music_redirect(Clip music) : source(object().add<AudioSource>(std::move(music), 0.f)) {
    source.loop = true;
}

music_redirect* music_redirect::redirect() {
    return shared<LivePlayer>().player.get();
}

void music_redirect::onStart() {
    constexpr int framesPerSecond = 60;
    services().setFrameRate(framesPerSecond);
    // A player that finds another one alive leaves the shared reference alone and goes, so the
    // music is neither doubled nor restarted by a scene load.
    if (redirect()) {
        object().destroy();
        return;
    }
    shared<LivePlayer>().player = this;
    object().keepAcrossScenes();
    source.play();
    run(ui::musicOn() ? FadeMusicOpen(false) : FadeMusicClose(true));
}

Routine music_redirect::FadeMusicOpen(bool tekseferses) {
    return fade(fullVolume / fadeSteps, fullVolume, tekseferses);
}

Routine music_redirect::FadeMusicClose(bool tekseferses) {
    return fade(-fullVolume / fadeSteps, 0, tekseferses);
}

// Fades that overlap add up, and the last to end sets the volume.
Routine music_redirect::fade(float step, float finalVolume, bool silentAtOnce) {
    if (silentAtOnce) {
        source.volume = 0;
        co_return;
    }
    for (int i = 0; i < fadeSteps; ++i) {
        // Ten steps of 0.02, each followed by 0.1 seconds, take the volume from 0 to 0.2 in about
        // a second.
        source.volume = clamp01(source.volume + step);
        co_await seconds(fadeStepTime);
    }
    source.volume = finalVolume;
}

void music_redirect::jumpToSwitch() {
    // A fade left running would go on changing the volume after it is set here.
    stopRoutines();
    source.volume = ui::musicOn() ? fullVolume : 0;
}

void music_redirect::TekrarAra() {
    shared<Requests>().MusicManagerBul = false;
}

void music_redirect::onFrame() {
    // Keeps a duplicate from using up requests that are meant for the live player.
    if (redirect() != this)
        return;
    Requests& requests = shared<Requests>();
    // The exchange marks the search as done, so it runs once until `TekrarAra` clears the mark.
    if (!std::exchange(requests.MusicManagerBul, true))
        for (Object* candidate : scene().visibleObjects())
            if (candidate->name == "Music Manager")
                MusicManager_.emplace_back(candidate);
    if (std::exchange(requests.MusicKes, false))
        for (const Ref<Object>& manager : MusicManager_)
            switchManager(manager, false);
    // Handled after the switching off, so when both are asked for in one frame the first source
    // ends up on.
    if (std::exchange(requests.MusciAc, false) && !MusicManager_.empty())
        switchManager(MusicManager_.front(), true);
}

void music_redirect::switchManager(const Ref<Object>& manager, bool on) {
    if (AudioSource* managed = manager ? manager->get<AudioSource>() : nullptr)
        managed->setEnabled(on);
}

} // namespace thistlecap::shell
