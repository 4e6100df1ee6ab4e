/*
 * Both switches are read from the store at every call, so a change counts from the next effect on;
 * nothing here stops one already playing.
 */
#include "ui/sound.h"

#include "engine/store/store.h"

namespace thistlecap::ui {

bool musicOn() {
    return store().getInt(musicKey) == 0;
}
bool effectsOn() {
    return store().getInt(effectsKey) == 0;
}

void playEffect(const Clip& clip, float volume, float pitch) {
    if (effectsOn())
        playSound(clip, volume, pitch);
}

void playEffect(AudioSource& source, const Clip& clip, float volume) {
    if (effectsOn())
        source.playOneShot(clip, volume);
}

} // namespace thistlecap::ui
