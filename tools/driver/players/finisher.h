#pragma once

#include "driver/driver.h"

#include <string>
#include <vector>

namespace thistlecap {

/// Plays one move in a scene that random touches cannot bring to its result.
struct Finisher {
    std::string scene;
    void (*move)(Driver&);
};

} // namespace thistlecap
