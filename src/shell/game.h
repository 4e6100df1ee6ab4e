#pragma once

#include "engine/scene/scene_entry.h"

#include <string>
#include <vector>

namespace thistlecap::shell {

/// What a game tells the catalogue about itself.
struct Game {
    std::string name;
    std::string tile;    ///< Its picture, such as "soccer/tile": 400 by 400, drawn with rounded corners.
    std::string players; ///< Who can play, such as "1–4 players".
    std::vector<SceneEntry> scenes; ///< The first is the one that the main menu leads to.

    /// One way from the entry scene into play, for the tools that try every game.
    struct Route {
        std::string playScene;
        std::vector<std::string> taps; ///< Names or captions to tap, in order.
    };
    std::vector<Route> routes;

    /// Work outside the frames, such as a computer player's search, for the benchmark to time.
    struct TimedWork {
        std::string name;
        std::function<void()> run;
    };
    std::vector<TimedWork> timedWork;

    const std::string& entryScene() const { return scenes.front().name; }
};

} // namespace thistlecap::shell
