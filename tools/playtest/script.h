#pragma once

#include "driver/driver.h"

#include <iosfwd>

namespace thistlecap::playtest {

/// Carries out the commands of docs/playtest.md, and flushes each answer as one line of JSON.
/// The first command that fails throws a DriverError that names its line.
void runScript(Driver& game, std::istream& commands, std::ostream& answers);

} // namespace thistlecap::playtest
