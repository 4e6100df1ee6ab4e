#pragma once

#include "engine/audio/audio_source.h"
#include "engine/widgets/button.h"

namespace thistlecap::soccer {

/// What the controllers of the soccer menus share: they take one tap at a time, and answer it with a
/// pulse and a sound.
class TapScreen : public Component {
public:
    /// False while something pulses, and while the screen waits to be left.
    bool canTap() const { return locks_ == 0; }

    /// Gives a button an action, which runs only if the screen can be tapped.
    void bind(Button& button, Action action);
    /// The same for a button that always pulses and clicks.
    void bindWithFeedback(Button& button, Action action);

    /// Swells an object and lets it fall back. Taps are refused meanwhile.
    void animateButton(Object& target) { run(pulse(target)); }
    /// Refuses taps for a while, and then does something.
    void lockThen(float delay, Action action);
    /// Refuses taps for a while, and then loads a scene.
    void leaveFor(std::string sceneName, float delay);

protected:
    static constexpr auto tapSfx = "common/click";
    static constexpr auto coinsCheckout = "common/purchase";

    /// The speed counts half pulses in a second. The back key leads to `backKeyScene`, if there is one.
    explicit TapScreen(float buttonAnimationSpeed, const char* backKeyScene = nullptr);

    /// Loads the running scene afresh after a while, unless the player chooses to leave it first.
    void reloadAfter(float delay);
    /// Plays a clip, unless the last one still plays. It does not ask whether sound effects are on.
    void playSfx(const Clip& clip);
    /// The sound of a button that is bound with feedback.
    virtual void playTap() { playSfx(tapSfx); }

    void onFrame() override;

private:
    Routine pulse(Ref<Object> target);

    float buttonAnimationSpeed_;
    const char* backKeyScene_;
    AudioSource& audio_;
    int locks_ = 0;
    bool leaving_ = false;
};

} // namespace thistlecap::soccer
