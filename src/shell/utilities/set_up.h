#pragma once

#include "engine/scene/object.h"

// Small components that arrange a scene as it starts, or tidy it up.
namespace thistlecap::shell {

/// Camera control: a moment after the start, moves its object left by `xdegeri` and up by `ydegeri`.
class camerakont : public Component {
public:
    camerakont(float xdegeri, float ydegeri) : shift_(-xdegeri, ydegeri, 0) {}

private:
    void onStart() override;

    Vec3 shift_;
};

using camerakont2 = camerakont;

/// Starts its object at the local position of another.
class startpos : public Component {
public:
    explicit startpos(Object& startingPoint) : baslangicnoktasi_(startingPoint) {}

private:
    void onStart() override { object().at(baslangicnoktasi_->localPosition); }

    Ref<Object> baslangicnoktasi_;
};

/// Random scenery: hides every object of its list, and shows one of the first two.
class randomsahne : public Component {
public:
    explicit randomsahne(std::vector<Ref<Object>> sahnealt, int candidates = 2)
        : sahnealt_(std::move(sahnealt)), candidates_(candidates) {}

private:
    void onStart() override;

    std::vector<Ref<Object>> sahnealt_;
    int candidates_;
};

/// The same with one of the first six.
class randomsahne1 : public randomsahne {
public:
    explicit randomsahne1(std::vector<Ref<Object>> sahnealt) : randomsahne(std::move(sahnealt), 6) {}
};

/// Hides the confetti when it starts. For a loser's panel.
class LoseConfetiClose : public Component {
public:
    explicit LoseConfetiClose(Object& confetti) : Confetti_(confetti) {}

private:
    void onStart() override { Confetti_->hide(); }

    Ref<Object> Confetti_;
};

/// Destroys its object a second after it starts.
class DestroyObject : public Component {
    void onStart() override;
};

/// Prop removal: destroys any object named "Destek" that enters its trigger.
class DestekSilme : public Component {
    void onTriggerEnter(const Contact& contact) override;
};

} // namespace thistlecap::shell
