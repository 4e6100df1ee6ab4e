#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"

#include <span>

// How the CPU chooses and aims its flick. It plays from the right, towards the left-hand goal.
namespace thistlecap::soccer {

/// A disc of the CPU that is about to be flicked.
struct Shooter {
    Vec2 place;
    float size = 1; ///< Scales how far beside the ball's centre it aims.
};

/// The index of the nearest disc that stands behind the ball, or of any disc if none does.
int chooseShooter(std::span<const Vec2> discs, Vec2 ball, Random& random);

/// Where to aim so that the ball turns towards the goal.
Vec2 aimPoint(Shooter shooter, Vec2 ball, Vec2 goal);

/// The impulse of a flick in open play.
Vec2 openPlayImpulse(Shooter shooter, Vec2 ball, Vec2 goal, float teamPower);

/// The impulse of a penalty, which sends the ball to one side at random.
Vec2 penaltyImpulse(Shooter shooter, Vec2 ball, Random& random);

} // namespace thistlecap::soccer
