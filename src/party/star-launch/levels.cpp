/*
 * Holds the six levels as quarters and unfolds them into whole fields by mirroring. level copies
 * each place once per distinct image and gives a mirrored board the spin that fits, so the
 * quarters play alike. homeOf puts the players in the corners.
 */
#include "party/star-launch/levels.h"

#include <array>

namespace thistlecap::star_launch {
namespace {

/// The top right quarter of a level, its axes included.
Level quarter(int index) {
    const std::array<Level, levelCount> quarters{{
        {.boards = {{{2.7f, 2}, 0.95f, 125}},
         .stars = {{0, 2}},
         .spawnPoints = {{2.7f, 0}, {0, 3.4f}, {5, 1.2f}},
         .bonusPlaces = {{0, 0}}},
        {.boards = {{{0, 0}, 1.2f, 110}, {{4.6f, 0}, 0.85f, -135}},
         .stars = {{2.5f, 0}},
         .spawnPoints = {{0, 2.45f}, {2.5f, 0}, {2.7f, 2.4f}},
         .bonusPlaces = {{0, 3.8f}}},
        {.boards = {{{3.7f, 0}, 1.1f, 115}, {{0, 3.2f}, 0.9f, -130}},
         .stars = {{1.4f, 0}},
         .spawnPoints = {{1.8f, 1.7f}, {3.4f, 2.6f}},
         .bonusPlaces = {{0, 0}}},
        {.boards = {{{4.3f, 0}, 0.9f, -120}, {{1.95f, 2.9f}, 0.75f, 140}},
         .stars = {{0, 0}, {0, 2.9f}},
         .spawnPoints = {{0.9f, 1.2f}, {3.2f, 1.65f}},
         .bonusPlaces = {{2.1f, 0}}},
        {.boards = {{{0, 0}, 1.55f, -95}, {{3.8f, 1.8f}, 0.62f, 150}},
         .stars = {{3.8f, 0}},
         .spawnPoints = {{0, 2.7f}, {5.2f, 0}, {2.1f, 2.8f}},
         .bonusPlaces = {{0, 3.95f}}},
        {.boards = {{{2.7f, 0}, 1.35f, -105}, {{0, 3.5f}, 0.65f, 150}},
         .stars = {{0, 1.55f}},
         .spawnPoints = {{5.25f, 0}, {0, 1.55f}, {2.4f, 2.9f}},
         .bonusPlaces = {{0, 0}}},
    }};
    // Throws for an index outside 0 to 5.
    return quarters.at(index);
}

/// The mirrors that give a place its distinct images. Opposite ones follow each other.
std::vector<Vec2> mirrorsOf(Vec2 place) {
    if (place.x == 0 && place.y == 0)
        return {{1, 1}};
    // On an axis one of the flips changes nothing, so two images remain: (0, 2) gives itself and
    // (0, -2). Flipping both signs serves either axis.
    if (place.x == 0 || place.y == 0)
        return {{1, 1}, {-1, -1}};
    return {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
}

std::vector<Vec2> mirrored(const std::vector<Vec2>& places) {
    std::vector<Vec2> images;
    for (Vec2 place : places)
        for (Vec2 mirror : mirrorsOf(place))
            images.push_back(place * mirror);
    return images;
}

} // namespace

Level level(int index) {
    const Level part = quarter(index);
    Level whole{.stars = mirrored(part.stars),
                .spawnPoints = mirrored(part.spawnPoints),
                .bonusPlaces = mirrored(part.bonusPlaces)};
    // A single mirror reverses a turn and a double one restores it: 125 at (2.7, 2) becomes -125
    // at (-2.7, 2) and 125 again at (-2.7, -2).
    for (const Board& board : part.boards)
        for (Vec2 mirror : mirrorsOf(board.place))
            whole.boards.push_back({board.place * mirror, board.radius, board.spin * mirror.x * mirror.y});
    return whole;
}

Vec2 homeOf(int player) {
    const std::array<Vec2, 4> corners{{{-1, -1}, {1, 1}, {-1, 1}, {1, -1}}};
    // The homes lie 5.45 across and 4.05 up or down from the middle. Players 1 and 2 get opposite
    // corners, and a number outside 1 to 4 throws.
    return (fieldHalf - 0.95f) * corners.at(player - 1);
}

} // namespace thistlecap::star_launch
