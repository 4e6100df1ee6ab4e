/*
 * Prints the benchmark's table to stdout, one row for each scene, and marks what is over budget.
 * Nearly every number goes through `printFigure`, which fixes the column width and sets the mark,
 * so the heading must keep to the same widths. Scene rows boil the frame samples down to medians
 * and percentiles, and need at least one play frame and one floor frame.
 */
#include "bench/report.h"

#include <fmt/core.h>

#include <limits>

namespace thistlecap::bench {
namespace {

// The budgets. Times are in milliseconds.
constexpr double medianGameTime = 1;
constexpr double worstGameTime = 2;
// These three are a count and two multiples of the floor's frame time, not milliseconds.
constexpr double flatDrawCalls = 30;
constexpr double flatFloorFrames = 3;
constexpr double perspectiveFloorFrames = 5;
constexpr double firstLoadTime = 250;
constexpr double repeatedLoadTime = 30;
constexpr double residentMegabytes = 250;
// No finite value is greater than infinity, so such a figure never gets a mark.
constexpr double noBudget = std::numeric_limits<double>::infinity();

// Takes seven characters: six for the number and one for the mark. The unrounded value is
// compared, so 1.004 against a budget of 1 prints as "1.00!", while exactly 1 passes.
void printFigure(double value, int decimals, double budget = noBudget) {
    fmt::print("{:6.{}f}{}", value, decimals, value > budget ? '!' : ' ');
}

} // namespace

void printHeading() {
    fmt::print("Times in ms, at 1280x720. \"cpu\" is processor time, which a busy machine disturbs less.\n"
               "\"!\" marks a figure that is over its budget.\n\n");
    // Group titles span whole columns of seven characters: 14 for two, 21 for three. A new column
    // needs its title, its name below and its figure in `printScene`, in the same order.
    fmt::print("{:22}{:^14}{:^14}{:^21}{:>6} {:>6} {:^14}{:^14}\n", "", "game time", "game cpu",
               "median split", "draw", "floor", "frame / floor", "load");
    fmt::print("{:22}", "scene");
    for (const char* column : {"median", "99th", "median", "99th", "update", "paint", "submit", "calls",
                               "frame", "wall", "cpu", "first", "again"})
        fmt::print("{:>6} ", column);
    fmt::print("\n");
}

void printScene(std::string_view name, const SceneCost& cost) {
    fmt::print("{:22}", name);
    for (const auto gameTime : {&FrameCost::game, &FrameCost::gameCpu}) {
        printFigure(median(cost.frames, gameTime), 2, medianGameTime);
        // With 600 frames the rank is 0.99 * 599, cut to 593, which leaves the six slowest frames
        // out.
        printFigure(percentile(cost.frames, 0.99, gameTime), 2, worstGameTime);
    }
    for (const auto share : {&FrameCost::update, &FrameCost::paint, &FrameCost::submit})
        printFigure(median(cost.frames, share), 2);
    // A share of 1 picks the largest sample, so this is the worst frame's count. Perspective
    // scenes have no limit here.
    printFigure(percentile(cost.frames, 1, &FrameCost::drawCalls), 0,
                cost.perspective ? noBudget : flatDrawCalls);
    printFigure(median(cost.floorFrames, &FrameCost::whole), 2);
    for (const auto frameTime : {&FrameCost::whole, &FrameCost::wholeCpu}) {
        // Dividing by the floor's median makes the figure depend less on the machine. With a floor
        // of 2 ms, a flat scene at 5 ms gives 2.50 and passes, and one at 7 ms gives 3.50 and is
        // marked.
        printFigure(median(cost.frames, frameTime) / median(cost.floorFrames, frameTime), 2,
                    cost.perspective ? perspectiveFloorFrames : flatFloorFrames);
    }
    printFigure(cost.firstLoad, 1, firstLoadTime);
    printFigure(cost.repeatedLoad, 1, repeatedLoadTime);
    fmt::print("{}\n", cost.perspective ? " perspective" : "");
    // Shows the row before the next scene's long measurement starts, even when the output goes to
    // a pipe.
    std::fflush(stdout);
}

void printWork(std::string_view name, Elapsed time) {
    fmt::print("{}: {:.1f} ms ({:.1f} ms cpu)\n", name, time.wall, time.process);
}

void printMemory(double megabytes) {
    fmt::print("Peak resident memory over these scenes in one run, in MB:");
    printFigure(megabytes, 0, residentMegabytes);
    fmt::print("\n");
}

} // namespace thistlecap::bench
