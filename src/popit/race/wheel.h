#pragma once

#include "engine/animation/tween.h"
#include "engine/render/label.h"
#include "engine/widgets/button.h"
#include "popit/common/bubble.h"

namespace thistlecap::popit_race {

inline constexpr int bubblesPerWheel = 10;

/// A round pop-it that turns by one bubble with every pop. Its hub shows the pops that are still needed.
class Wheel : public Component {
public:
    /// In local units.
    static constexpr float radius = 240;
    /// The colour that a wheel which lost darkens to.
    static constexpr Color gloom = rgb(0x77738F);

    /// Each bubble can be popped `popsPerBubble` times. `facing` turns the number on the hub.
    Wheel(Tint tint, int popsPerBubble, const std::string& bubbleName, float facing);

    Signal<> popped;
    Signal<> lost; ///< It darkened, as the race went to another.

    int pops() const { return pops_; }
    int remaining() const { return goal_ - pops_; }
    bool finished() const { return remaining() == 0; }
    /// True until the race is decided.
    bool inPlay() const { return inPlay_; }

    void countPop();
    void stopPlay() { inPlay_ = false; }
    /// Whirls once, and glows from now on.
    void showCompleted();
    /// Swells and whirls for good, with a cup on its hub.
    void showWon();
    /// Darkens, and says that it lost.
    void showLost();

private:
    void onFrame() override;
    void paintBody(Painter& painter) const;
    void paintHub(Painter& painter) const;
    Routine ScaleSkor();
    void whirl(float seconds, Ease ease, int turns);

    Tint tint_;
    int goal_;
    int pops_ = 0;
    int eskik_ = 0; // Pulses of the number so far.
    bool inPlay_ = true;
    bool glows_ = false;
    float flashLeft_ = 0;
    Tween turn_;
    Ref<Object> rotor_;
    Ref<Label> number_;
};

/// Pop choice: one bubble of a wheel. It comes back after a second, until its pops are used up.
class PatlamaSec : public Component {
public:
    PatlamaSec(Wheel& P1Ana, popit::BubbleFace& face, int popLimit);

    bool up() const { return !face_.sunk(); }
    /// The pop.
    void PatlatmaButton();

private:
    Routine popitreverse();

    Wheel& P1Ana_;
    popit::BubbleFace& face_;
    int popsLeft_;
};

} // namespace thistlecap::popit_race
