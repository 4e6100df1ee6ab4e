#pragma once

#include "engine/core/random.h"
#include "engine/scene/object.h"

#include <array>
#include <functional>

namespace thistlecap {

class Driver;

/// Four fingers that tap, drag and hold at random, half of the time on something that can be pressed.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    /// If set, no finger comes down on an object for which it holds.
    std::function<bool(const Object&)> spares;

    /// Feeds the touches of the next frame.
    void act();
    /// Lifts every finger, in the next frame.
    void letGo();

    /// For `spares`: true for the buttons that pause a game or leave it, going by their names.
    static bool interruptsPlay(const Object& object);

private:
    struct Finger {
        bool down = false;
        int framesLeft = 0; ///< Until it lifts, or comes down again.
        Vec2 position{0};
        Vec2 step{0};
    };

    void touch(Finger& finger, int source);
    Vec2 chooseSpot();
    Vec2 anywhere();

    Random random_;
    std::array<Finger, 4> fingers_;
};

/// True while a game's result shows: the shared result panel, or one of the soccer games' own.
bool resultShows();

/// Plays at random without pausing or leaving, until the time is up or the result shows. True if it shows.
bool playAtRandom(Driver& driver, float seconds);

} // namespace thistlecap
