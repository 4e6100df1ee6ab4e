#pragma once

#include "engine/audio/audio_source.h"

namespace thistlecap::ui {

/// The stored sound switches: 0 is on, 1 is off. Only the shell's sound buttons write them.
inline constexpr const char* musicKey = "sound";
inline constexpr const char* effectsKey = "sfx";

/// The volume of a result's jingle wherever a game plays it, so that every ending is as loud as the next.
inline constexpr float jingleVolume = 0.5f;

bool musicOn();
bool effectsOn();

/// Plays a sound effect, if effects are on.
void playEffect(const Clip& clip, float volume = 1, float pitch = 1);
/// The same on a source, with which it falls silent.
void playEffect(AudioSource& source, const Clip& clip, float volume = 1);

} // namespace thistlecap::ui
