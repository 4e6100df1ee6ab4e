#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/line.h"
#include "engine/render/particles.h"
#include "tabletop/air-hockey/piece.h"
#include "tabletop/air-hockey/rules.h"

namespace thistlecap::air_hockey {

/// The puck: it is served, keeps below a top speed, and vanishes in a goal.
class PuckScript : public Piece {
public:
    /// What shows it.
    struct Look {
        Object& model;
        Trail& trail;
        Particles& baslangicEfekt; ///< The serve effect.
        Particles& ballhit;        ///< Sparks in the colour of the mallet that hits it.
    };

    /// Its object must have a body and a collider.
    explicit PuckScript(Look look);

    /// Serves it at the centre (0), or on the half of player 1 or 2.
    void Place(int side);
    /// Lets it vanish.
    void goal();
    /// True once for each serve: for the goal that it enters first.
    bool claimGoal() { return std::exchange(inPlay_, false); }

    /// Fires with the player on whose half it has lain for too long.
    Signal<int> lingered;

    void apply(const Preset& preset);
    Body& body() const { return body_; }

private:
    void onCreate() override;
    void onStep() override;
    void onFrame() override { stayOnTable(); }
    void onContactEnter(const Contact& contact) override;
    void onPause() override;
    void onResume() override;

    Routine serve(int side);
    void stayOnTable();
    void watchForLingering();

    Look look_;
    Body& body_;
    Collider& collider_;
    RoutineHandle serving_;
    float maxVelocity_ = 10;
    Vec3 pausedVelocity_{0};
    Vec3 pausedAngularVelocity_{0};
    bool inPlay_ = false;
    float lingering_ = 0;        // Seconds that it has crawled about on one half.
    float half_ = 0;             // The sign of z on that half.
    bool sesbekletbool_ = false; // Its sounds are armed.
};

/// The trigger in a goal.
class GoalScript : public Piece {
public:
    /// Fires when the puck has come in, and no pause is in force.
    Signal<> entered;

private:
    void onTriggerEnter(const Contact& contact) override;
    Routine report();
};

} // namespace thistlecap::air_hockey
