#pragma once

#include "engine/core/signal.h"
#include "engine/physics/body.h"
#include "soccer/core/flick/flick.h"
#include "soccer/core/turn_state.h"

// The three variants of the flick. They need no referee, and also serve on the discs of a soccer match.
namespace thistlecap::target {

/// A flick that is allowed one shot each time that it is armed.
///
/// A piece with a soccer side's tag also keeps to that side's turns, and has its team's power and aim.
class Shooter : public soccer::Flick {
public:
    Ref<Object> selectionCircle; ///< If set, it shows while the piece waits to be pulled.
    Signal<> shot;
    Signal<> puanikac; ///< Open the scoring: the shot has played out.

    /// Stops the piece, puts it on a spot, shows it and allows it a shot.
    void placeAt(Vec2 spot);
    /// Forgets the last shot, for which `puanikac` will not fire.
    void cancelWait() { wait_.stop(); }

    void onFrame() override;

protected:
    /// What sets one shooter apart.
    struct Kind {
        int weakest;
        int strongest;
        soccer::Manager armedBy; ///< Whose `canShoot` it shares.
        soccer::Manager sides;   ///< Whose turns and tallies it follows.
        float tickVolume = 0;    ///< Of the ratchet that sounds as the pull grows.
    };
    explicit Shooter(Kind kind);

    Body& body() const;
    bool mayShoot() const override;
    void onShot(float power) override;
    /// Turn time: waits until a shot has played out.
    virtual Routine siratime() = 0;

private:
    void onCreate() override;
    std::optional<soccer::TeamSettings> team() const override;
    void onPull() override;
    void onCancel() override { mesafe_ = 0; }
    int side() const;
    Routine playOut();
    Routine dragses();

    Kind kind_;
    float mesafe_ = 0; ///< Distance: the pull beyond which the ratchet next ticks.
    RoutineHandle tick_;
    RoutineHandle wait_;
};

/// The penalty kicker. It waits for the countdown, and a kick has 5 s to play out.
class playerControllerGame1 : public Shooter {
public:
    playerControllerGame1();
    /// Shared by all kickers, and with the turn state of `GlobalGameManagerGame1`.
    static bool& canShoot();

private:
    bool mayShoot() const override;
    Routine siratime() override;
};

/// The curling stone. It waits for the countdown, and a shot lasts until it rests, but 3.2 s at least.
class playerControllerGame2 : public Shooter {
public:
    playerControllerGame2();
    /// Shared by all stones, and with the turn state of `GlobalGameManagerGame2`.
    static bool& canShoot();

private:
    bool mayShoot() const override;
    Routine siratime() override;
};

/// The golf ball. A shot has 3 s to play out. A lone player's is weaker, and is played only from rest.
class playerControllerGame3 : public Shooter {
public:
    explicit playerControllerGame3(bool alone = false);
    /// Shared by all balls, and with the turn state of `GlobalGameManagerGame3`.
    static bool& canShoot();

    bool canShootpublic = true; ///< This ball's own leave to shoot, which its shot clears.

    /// Allows this ball a shot from where it lies.
    void arm() { canShoot() = canShootpublic = true; }

private:
    bool mayShoot() const override;
    void onShot(float power) override;
    Routine siratime() override;

    bool alone_;
};

} // namespace thistlecap::target
