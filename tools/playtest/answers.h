#pragma once

#include "driver/driver.h"

namespace thistlecap::playtest {

/// The answer to `scenes`: every scene's name, as one line of JSON.
std::string listScenes();
/// The answer to `dump`: the scene, the store, the shown objects and what has happened, as one line of JSON.
std::string describeState(const Driver& game);

} // namespace thistlecap::playtest
