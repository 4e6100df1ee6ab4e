/*
 * Turns drawings made of text into the places of bubbles. Each 'o' becomes one spot, and the list
 * runs from the top row down and from left to right.
 */
#include "popit/dice/designs.h"

#include "ui/screen.h"

namespace thistlecap::popit_dice {
namespace {

constexpr int rows = 5;
// Columns are half a pitch apart, 44, so neighbours in a row stand two columns apart and a row can
// be shifted by half a bubble. Every design needs exactly 24 bubbles, since a board counts as
// cleared at bubblesPerBoard.
constexpr int halfSteps = 13;

// clang-format off
constexpr std::array<std::array<std::string_view, rows>, designCount> designs{{
    {"   o o o o   ", // A honeycomb.
     "  o o o o o  ",
     " o o o o o o ",
     "  o o o o o  ",
     "   o o o o   "},
    {"  o o   o o  ", // A heart.
     "o o o o o o o",
     " o o o o o o ",
     "  o o o o o  ",
     "     o o     "},
    {"o o       o o", // A butterfly.
     "o o o o o o o",
     "    o o o    ",
     " o o o o o o ",
     " o o     o o "},
    {"  o o o     o", // A fish.
     " o o o o   o ",
     "o o o o o o  ",
     " o o o o   o ",
     "  o o o     o"},
    {"  o       o  ", // A cat.
     "  o o o o o  ",
     " o o o o o o ",
     " o o o o o o ",
     "  o o o o o  "},
}};
// clang-format on

} // namespace

std::vector<Spot> spotsOf(int design) {
    std::vector<Spot> spots;
    for (int row = 0; row < rows; ++row)
        for (int step = 0; step < halfSteps; ++step)
            if (designs[design][row][step] == 'o')
                spots.push_back({{ui::spread(step, halfSteps, bubblePitch / 2),
                                  -ui::spread(row, rows, 0.96f * bubblePitch)},
                                 row});
    return spots;
}

} // namespace thistlecap::popit_dice
