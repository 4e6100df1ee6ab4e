/*
 * Works out the CPU's flicks as plain vectors, with no state kept between calls. A disc to the
 * right of the ball is chosen, an aim point on or beside the ball is found, and the unit direction
 * to it is scaled by a power. Penalties skip the aim point and slice to a random side.
 */
#include "soccer/core/rules/cpu_shot.h"

#include <limits>

namespace thistlecap::soccer {
namespace {

constexpr float shootPower = 40;

float angleBetween(Vec2 a, Vec2 b) {
    // Rounding can take the dot product just past 1, where acos gives NaN and a straight shot
    // would fail the angle test.
    return degrees(std::acos(std::clamp(dot(unit(a), unit(b)), -1.f, 1.f)));
}

/// The share of its size by which a disc aims past the ball's centre: the steeper it comes, the more.
float sliceFor(float rise) {
    if (rise <= 0.5f)
        return 0;
    if (rise <= 1)
        return 0.4f;
    if (rise <= 2)
        return 0.5f;
    return rise <= 3 ? 0.625f : 0.8f;
}

} // namespace

int chooseShooter(std::span<const Vec2> discs, Vec2 ball, Random& random) {
    constexpr float runUp = 1.5f;
    const int count = static_cast<int>(discs.size());

    int best = -1;
    float nearest = std::numeric_limits<float>::max();
    for (int index = 0; index < count; ++index) {
        const float range = distance(discs[index], ball);
        // On a tie the later disc wins.
        if (discs[index].x > ball.x + runUp && range <= nearest) {
            best = index;
            nearest = range;
        }
    }
    return best >= 0 ? best : random.below(count);
}

Vec2 aimPoint(Shooter shooter, Vec2 ball, Vec2 goal) {
    constexpr float straightEnough = 10;
    if (angleBetween(goal - shooter.place, ball - shooter.place) <= straightEnough)
        return ball;

    // From (5, 2) at a ball at (0, 0) with size 1, the rise is 2 and the slice 0.5, so the aim is
    // (0, -0.5).
    const float rise = shooter.place.y - ball.y;
    return ball - Vec2(0, std::copysign(shooter.size * sliceFor(std::abs(rise)), rise));
}

Vec2 openPlayImpulse(Shooter shooter, Vec2 ball, Vec2 goal, float teamPower) {
    constexpr float teamDivisor = 35;
    constexpr float cutFrom = 40;
    constexpr float cut = 0.82f;

    // A `teamPower` of 7 gives 40 * 1.2 = 48, which the cut brings to 39.36.
    const float power = shootPower * (teamPower / teamDivisor + 1);
    return unit(aimPoint(shooter, ball, goal) - shooter.place) * (power >= cutFrom ? power * cut : power);
}

Vec2 penaltyImpulse(Shooter shooter, Vec2 ball, Random& random) {
    constexpr float power = shootPower * 0.95f;

    const float side = random.chance(0.5f) ? -1.f : 1.f;
    const float slice = shooter.size / random.between(1.55f, 4.75f);
    return unit(ball - Vec2(0, side * slice) - shooter.place) * power;
}

} // namespace thistlecap::soccer
