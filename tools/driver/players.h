#pragma once

#include "driver/driver.h"

namespace thistlecap {

/// Plays the running game by touches until its result shows; false if it never does. Random touches finish
/// most games, and random lawful moves finish the rest.
[[nodiscard]] bool playToResult(Driver& driver);

} // namespace thistlecap
