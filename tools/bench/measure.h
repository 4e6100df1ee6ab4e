#pragma once

#include "bench/stopwatch.h"
#include "shell/game.h"

namespace thistlecap::bench {

/// What one frame took. Times are in milliseconds.
struct FrameCost {
    double game;     ///< Update, physics and draw submission.
    double gameCpu;  ///< The same, in processor time of the main thread.
    double update;   ///< The share of update and physics.
    double paint;    ///< The share of making vertices.
    double submit;   ///< The share of OpenGL's calls.
    double whole;    ///< Until the picture is finished.
    double wholeCpu; ///< The same, in processor time of all threads.
    int drawCalls;
};

/// What a play scene took.
struct SceneCost {
    std::vector<FrameCost> frames;
    std::vector<FrameCost> floorFrames; ///< One full-screen sprite and 200 small ones, just before and after.
    double firstLoad = 0; ///< Building it, and running and submitting its first frame, with a new renderer.
    double repeatedLoad = 0;
    bool perspective = false;
};

/// Follows a route into play, and times `seconds` of random play.
SceneCost measureScene(const shell::Game& game, const shell::Game::Route& route, float seconds);
/// The median of a few runs.
Elapsed measureWork(const shell::Game::TimedWork& work);
/// Shows the main menu and then these play scenes in one application, and gives the process's peak resident
/// memory in megabytes.
double measureMemory(const std::vector<std::string>& playScenes);

} // namespace thistlecap::bench
