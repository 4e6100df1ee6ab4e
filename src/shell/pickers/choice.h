#pragma once

namespace thistlecap::shell {

/// A game that has a fixed place on the wheel or the die.
struct Choice {
    const char* caption;
    const char* scene;
};

} // namespace thistlecap::shell
