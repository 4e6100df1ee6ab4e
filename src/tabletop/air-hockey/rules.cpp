/*
 * Works out where the puck and the mallets may be and which level experience earns, from the
 * arguments and the rink's constants alone.
 */
#include "tabletop/air-hockey/rules.h"

namespace thistlecap::air_hockey {

Vec2 insideRim(Vec2 point, float radius) {
    // The core is the rink without its corner radius, 0.34 by 0.92 from the middle. The puck may
    // stray 0.2 - 0.06 = 0.14 from it, which stops it at x = 0.48 along the sides and rounds the
    // corners.
    const Vec2 core = rinkHalf - cornerRadius;
    const Vec2 nearest = glm::clamp(point, -core, core);
    return nearest + clampLength(point - nearest, cornerRadius - radius);
}

Vec2 puckKeptOnTable(Vec2 point) {
    if (std::abs(point.x) >= goalHalfWidth)
        return insideRim(point, puckRadius);
    // This is 1.12 + 0.16 - 0.06 = 1.22, where the puck touches the back of the goal.
    const float deepest = rinkHalf.y + goalDepth - puckRadius;
    return {point.x, std::clamp(point.y, -deepest, deepest)};
}

Zone::Zone(int player, float back) {
    // Mallets stop just short of the centre line, so that they do not sink into each other.
    constexpr float front = 0.9f * malletRadius;
    const Vec2 reach = rinkHalf - malletRadius;
    const Vec2 size{2 * reach.x, (reach.y - front) / (0.5f - back)};
    // The sign turns the frame half round for player 2, so that both players have 0.5 at the
    // centre line. With a back of -0.75, player 1's local z of 0.5 lands at -0.081 and -0.75 at
    // -1.03.
    scale_ = -endOf(player) * size;
    origin_ = {0, endOf(player) * (front + size.y / 2)};
}

Vec2 humanReach(Vec2 target) {
    constexpr float snapsToFront = 0.45f;
    return {std::clamp(target.x, -0.5f, 0.5f),
            target.y > snapsToFront ? 0.5f : std::max(target.y, humanBack)};
}

int levelAfterCheck(int level, int experience, std::span<const int> levelling) {
    // A level gained here can pass the next test too: with thresholds 10 and 20, level 1 and
    // experience 25 end at level 3.
    for (int k = 0; k < std::ssize(levelling); ++k)
        if (level <= k + 1 && experience >= levelling[k])
            ++level;
    return level;
}

} // namespace thistlecap::air_hockey
