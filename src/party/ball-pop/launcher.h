#pragma once

#include "engine/scene/scene.h"

namespace thistlecap::ball_pop {

/// A cannon that keeps shooting balls along its x axis.
class Launcher : public Component {
public:
    struct Kind {
        float reloadTime; ///< Counted once it has cooled down from a shot.
        bool waitsForCountdown;
    };

    /// Each shot is one of `Bullet`, by even chance.
    Launcher(Kind kind, std::vector<Template> Bullet, float firstDelay)
        : kind_(kind), Bullet_(std::move(Bullet)), patlamatimer1_(firstDelay) {}

    bool bombstop = false; ///< No more shots.

private:
    void onFrame() override;
    Routine addforcebutton();

    Kind kind_;
    std::vector<Template> Bullet_;
    float patlamatimer1_;   // Seconds until the next shot.
    int sayis_ = 0;         // Shots so far.
    bool tekrarat_ = false; // It is cooling down.
};

/// The launchers of a game for several players, and of a game for one.
inline constexpr Launcher::Kind karakterdeydiBomba{.reloadTime = 1.3f, .waitsForCountdown = true};
inline constexpr Launcher::Kind karakterdeydiBombap1{.reloadTime = 3, .waitsForCountdown = false};

} // namespace thistlecap::ball_pop
