#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

// Small components that play effects, and obey the effects switch.
namespace thistlecap::shell {

/// Plays one clip at one volume on a source, while effects are on.
class EffectPlayer : public Component {
protected:
    EffectPlayer(AudioSource& source, Clip clip, float volume)
        : source_(source), clip_(std::move(clip)), volume_(volume) {}

    void play();

private:
    Ref<AudioSource> source_;
    Clip clip_;
    float volume_;
};

/// The sound of a close button, on a source that it adds to its own object.
class CloseControlSound : public Component {
public:
    explicit CloseControlSound(Clip clip = "common/back")
        : click_clip_(std::move(clip)), source_(object().add<AudioSource>()) {}

    /// Closing click: plays it.
    void clickkapatma();

private:
    Clip click_clip_;
    AudioSource& source_;
};

/// Clicks when its object is clicked, on a source that it adds to that object.
class hover_controller : public CloseControlSound {
public:
    explicit hover_controller(Clip clip = "common/click") : CloseControlSound(std::move(clip)) {}

    /// Extra click: the same sound, for another button.
    void clickekstra() { clickkapatma(); }
    /// Brings the system's cursor back.
    void end_hover();

private:
    void onPointerClick(const Pointer&) override { clickekstra(); }
    void onPointerExit(const Pointer&) override { end_hover(); }
};

/// Button click sound, on a source that lies elsewhere.
class ClickButtonSesi : public EffectPlayer {
public:
    explicit ClickButtonSesi(AudioSource& anases, Clip clik = "common/click")
        : EffectPlayer(anases, std::move(clik), 0.8f) {}

    /// Click sound: plays it.
    void clickses() { play(); }
};

/// Plays a bump whenever an animation asks for one.
class musictime : public EffectPlayer {
public:
    musictime(AudioSource& Anases, Clip carpma) : EffectPlayer(Anases, std::move(carpma), 0.2f) {}

    bool tekrar = false; ///< Again: set it, and the next frame plays the clip.

private:
    void onFrame() override;
};

/// Effect on: a moment after it starts, enables its object's source only if effects are on.
class EfektAc : public Component {
    void onStart() override;
};

/// Lets the pitch of its object's source run down to 0.
class audioPitch : public Component {
public:
    int startingPitch = 4;
    int timeToDecrease = 5; ///< In seconds.

private:
    void onStart() override;
    void onFrame() override;
};

/// Is there audio: gives its object's source a clip only while effects are on.
class audiovarmi : public Component {
public:
    explicit audiovarmi(Clip firses) : firses_(std::move(firses)) {}

private:
    void onFrame() override;

    Clip firses_;
};

} // namespace thistlecap::shell
