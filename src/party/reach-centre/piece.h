#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "party/reach-centre/art.h"

namespace thistlecap::reach_centre {

/// Units a second, forwards and back.
inline constexpr float pieceSpeed = 2.25f;

/// Movement code: a piece that drives to the centre while its button is held, and slides back otherwise.
class p1hareketkodu : public Component {
public:
    enum class State { Resting, Driving, Sliding, Shattered, AtCentre, Gone };

    /// It starts where its object is.
    p1hareketkodu(int player, CentreLook& merkeznokta);

    /// The press.
    void forceaniversion();
    /// The release.
    void forceaniversionTersi();

    State state() const { return state_; }

private:
    void onFrame() override;
    void onTriggerEnter(const Contact& contact) override;
    void onTriggerStay(const Contact& contact) override;
    void enter(State state);
    void arrive();
    void shatter(State state);
    void comeBack();

    int player_;
    CentreLook& merkeznokta_;
    Vec2 baslangicnoktasi_; // Its start.
    Body2D& body_;
    Collider2D& collider_;
    AudioSource& anases_;
    PieceLook look_;
    State state_ = State::Resting;
    bool ending_ = false;
    RoutineHandle comeback_;
};

} // namespace thistlecap::reach_centre
