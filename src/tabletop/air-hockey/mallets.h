#pragma once

#include "tabletop/air-hockey/puck.h"

namespace thistlecap::air_hockey {

/// One way to drive a mallet. Each mallet carries both, and the match enables the one that it needs.
class Mallet : public Piece {
public:
    /// Puts it on its starting spot, where it waits for two seconds of play.
    void Place();

protected:
    Mallet(int malletNumber, float zoneBack);

    bool mayMove() const { return canMove_ && !gamePause(); }
    /// Its place in its zone.
    Vec2 zonePosition() const { return zone.toLocal(onRink(object().localPosition)); }

    /// Forgets what it was about to do.
    virtual void forget() = 0;
    /// Called when the wait on the starting spot is over.
    virtual void onRelease() {}

    void onCreate() override { armLater(); }
    void onDisable() override;
    /// Sets `sesbekletbool` after a moment.
    void armLater();

    const int malletNumber;
    const Zone zone;
    Body& body;
    bool sesbekletbool = false; ///< Its sound, and a person's push, are armed.

private:
    Routine waitForService();

    RoutineHandle placing_;
    bool canMove_ = false;
};

/// A person's mallet: it goes where a finger or the mouse points on its half.
class MalletPlayerScript : public Mallet {
public:
    MalletPlayerScript(int number, Particles& topadeymepartical)
        : Mallet(number, humanBack), topadeymepartical_(topadeymepartical) {}

    GameMode gameMode = GameMode::OnePlayer;

private:
    void forget() override;
    void onFrame() override;
    void onStep() override;
    void onContactEnter(const Contact& contact) override;

    void aimAt(Vec2 stagePoint);
    void warnOfMouse();

    Particles& topadeymepartical_; // The hit effect.
    Vec2 target_ = Zone::spawnPosition;
    bool multiTouchWarningWasShown_ = false;
};

/// The computer's mallet: it chases the puck on its own half, and otherwise guards its goal.
class MalletCpuScript : public Mallet {
public:
    MalletCpuScript(int number, PuckScript& puck) : Mallet(number, -0.5f), puck_(puck) {}

private:
    enum class Plan { None, Attack, Defense };

    void forget() override { adopt(Plan::None); }
    void onRelease() override { body.setKinematic(false); }
    void onPause() override { body.sleep(); }
    void onResume() override { body.wake(); }
    void onFrame() override;
    void onStep() override;
    void onContactEnter(const Contact& contact) override;
    void onContactExit(const Contact& contact) override;

    void adopt(Plan plan);
    void defend();
    /// Pushes it along a direction of its zone.
    void push(Vec2 way, float impulse);

    PuckScript& puck_;
    Vec2 puckTarget_{0};
    Plan actionState_ = Plan::None;
    int actionDelayCount_ = 0;
};

} // namespace thistlecap::air_hockey
