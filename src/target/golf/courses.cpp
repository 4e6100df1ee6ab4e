/*
 * Holds the fixed table of courses, built on the first call and shared by every later one. A
 * course is known elsewhere by its place in this list: the referees draw an index, and Green looks
 * up the layout, name and hole by it. Lists that an entry leaves out stay empty.
 */
#include "target/golf/courses.h"

namespace thistlecap::golf {

const std::vector<Layout>& layouts() {
    using enum BumperColor;
    // Half the height that rails reach to. In Windmill the rails stop at 5 and their round ends
    // add 0.35, so the propeller's reach of 3.2 leaves 5 - 0.35 - 3.2 = 1.45 for a ball.
    constexpr float rim = 6.2f;
    // A saw whose two ends are equal spins on the spot, as in Diamond; swapped ends, as in
    // Sawmill, make two saws run in opposite directions.
    static const std::vector<Layout> all{
        {.name = "Three Bells",
         .hole = {10, 0},
         .bumpers = {{{-1, 0}, Red}, {{6, 4.3f}, Yellow}, {{6, -4.3f}, Blue}}},
        {.name = "Dogleg",
         .hole = {11, 2},
         .walls = {{{-4, -rim}, {-4, 0.6f}}, {{5, rim}, {5, 0.6f}}},
         .bumpers = {{{0.5f, -4.2f}, Orange}, {{12.6f, -4.2f}, Blue}}},
        {.name = "Windmill",
         .hole = {11, 0},
         .walls = {{{1, rim}, {1, 5}}, {{1, -rim}, {1, -5}}},
         .bumpers = {{{12.6f, 4.2f}, Yellow}, {{12.6f, -4.2f}, Yellow}},
         .propellers = {{{1, 0}, 3.2f, 70}}},
        {.name = "Sawmill",
         .hole = {11, 0},
         .walls = {{{1.5f, rim}, {1.5f, 2.6f}}, {{1.5f, -rim}, {1.5f, -2.6f}}},
         .saws = {{{-2.5f, -4.8f}, {-2.5f, 4.8f}}, {{5.5f, 4.8f}, {5.5f, -4.8f}}}},
        {.name = "Pinball",
         .hole = {11.5f, -3},
         .bumpers = {{{-4, -2.2f}, Blue},
                     {{-4, 4}, Orange},
                     {{1.5f, -0.9f}, Red},
                     {{3, -4.6f}, Yellow},
                     {{7, 4.4f}, Blue},
                     {{12.4f, 2}, Orange}}},
        {.name = "Horseshoe",
         .hole = {4.8f, 0},
         .walls = {{{2.6f, 1.9f}, {6, 1.9f}}, {{2.6f, -1.9f}, {2.6f, 1.9f}}, {{2.6f, -1.9f}, {6, -1.9f}}},
         .bumpers = {{{13, 0}, Red}, {{-4, 0}, Yellow}}},
        {.name = "Funnel",
         .hole = {12, 0},
         .walls = {{{-4, rim}, {4, 1.7f}}, {{-4, -rim}, {4, -1.7f}}},
         .saws = {{{7.6f, -4.8f}, {7.6f, 4.8f}, 3.4f}}},
        {.name = "Twin Mills",
         .hole = {11, 0},
         .walls = {{{-3.5f, 0}, {3, 0}}},
         .propellers = {{{0, 3.4f}, 1.7f, -80}, {{0, -3.4f}, 1.7f, 80}}},
        {.name = "Diamond",
         .hole = {10.5f, 0},
         .walls = {{{-3, 0}, {-1, 2}}, {{-1, 2}, {1, 0}}, {{-3, 0}, {-1, -2}}, {{-1, -2}, {1, 0}}},
         .saws = {{{5.5f, 4.8f}, {5.5f, 4.8f}}, {{5.5f, -4.8f}, {5.5f, -4.8f}}, {{13.5f, -3}, {13.5f, 3}}}},
    };
    return all;
}

} // namespace thistlecap::golf
