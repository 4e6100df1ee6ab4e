#pragma once

#include "engine/audio/audio_source.h"
#include "soccer/core/pieces/contact_effects.h"
#include "target/common/scoreboard.h"
#include "target/common/shooters.h"
#include "target/golf/green.h"

namespace thistlecap::golf {

/// A player's golf ball, which is in play, in the hole or blown up.
class Ball : public Component {
public:
    Ball(int player, bool alone);

    const int player;
    target::playerControllerGame3& flick;
    Signal<> dropped;
    Signal<> hitSaw;

    /// Hole touched: true from a drop until it is back on the tee.
    bool cukurdeydi() const { return cukurdeydi_; }
    /// True from its blowing up until it is back on the tee.
    bool blownUp() const;

    /// Spins its dimples.
    void spin() { twirl_->start(); }
    void blowUp();
    void returnToTee();

private:
    void onTriggerEnter(const Contact& contact) override;
    void setInPlay(bool inPlay);
    void sinkInto(const Object& hole);
    std::string sawKey() const { return object().name + "testere"; }

    Object& look_;
    Ref<soccer::Twirl> twirl_;
    bool cukurdeydi_ = false;
};

/// A ball's contacts: their sounds, and the flashes of what it strikes.
class playerColliderManagerGame3 : public Component {
public:
    playerColliderManagerGame3(Ball& ball, bool alone) : ball_(ball), alone_(alone) {}

private:
    void onContactEnter(const Contact& contact) override;
    void knockOnWall() const;

    Ball& ball_;
    bool alone_;
    AudioSource& source_ = object().add<AudioSource>("common/clack", 0.4f);
    RoutineHandle wallFlash_;
    RoutineHandle bumperFlash_;
};

/// Touch: turns a ball's drop into its owner's point, a second later.
class dokunmaGame3 : public Component {
public:
    dokunmaGame3(Ball& ball, target::ScoreCard& card, Green& green);

    Signal<> scored; ///< The point is on the card.

    /// True between a drop and its point.
    bool pointPending() const { return pointPending_; }

private:
    Routine puanefekt();

    Ball& ball_;
    target::ScoreCard& card_;
    Green& green_;
    bool pointPending_ = false;
};

/// A player's ball, and what scores for it.
struct Golfer {
    Ball& ball;
    dokunmaGame3& scorer;
};

/// Adds a player's ball on the tee, hidden until their first turn.
Golfer addGolfer(Scene& scene, int player, const target::Scoreboard& board, Green& green);

} // namespace thistlecap::golf
