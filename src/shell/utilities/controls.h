#pragma once

#include "engine/animation/ease.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/line.h"
#include "engine/scene/scene.h"

// Small components that read the fingers or the keys themselves.
namespace thistlecap::shell {

/// Answers a touch on a collider tagged "empty box" with a marker and a sound.
class noneSelectSound : public Component {
public:
    noneSelectSound(Template marker, Clip sound, float markerDepth = -10.21f);

private:
    void onFrame() override;

    Template NoneSelectobje_;
    Clip NoneSelect_;
    float markerDepth_;
    AudioSource& source_;
};

/// The same for a table that lies further back.
class NoneSelectSound2 : public noneSelectSound {
public:
    NoneSelectSound2(Template marker, Clip sound)
        : noneSelectSound(std::move(marker), std::move(sound), 10.86f) {}
};

/// A prize wheel that the Space key spins.
class SpinWheel : public Component {
public:
    SpinWheel(std::vector<std::string> prizes, std::vector<Ease> curves)
        : prize_(std::move(prizes)), animationCurves_(std::move(curves)) {}

private:
    void onFrame() override;
    Routine spin(int turns, int item);

    std::vector<std::string> prize_;
    std::vector<Ease> animationCurves_;
    RoutineHandle spinning_;
};

/// Ball movement: a sideways pull, shown as a line, slings a body the other way.
class ballhareket : public Component {
public:
    ballhareket(Body& body, Line& line) : rb_(body), lr_(line) {}

    float power = 10;
    float maxDrag = 5; ///< In screen widths.

private:
    void onFrame() override;

    Ref<Body> rb_;
    Ref<Line> lr_;
    Vec3 pressPoint_{0};
};

/// Trial code: the first finger slides a bar tagged "PlayerBar" or "Player2Bar" along its z axis.
class denemekodu : public Component {
public:
    /// Which way each player's bar follows the finger.
    struct Directions {
        float changeDirection1 = 1;
        float changeDirection2 = 1;
    };

private:
    void onStart() override;
    void onFrame() override;
};

} // namespace thistlecap::shell
