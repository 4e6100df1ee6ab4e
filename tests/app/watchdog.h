#pragma once

#include "driver/driver.h"

#include <map>

namespace thistlecap {

/// Watches the frames of a driver, and draws a few. It throws a DriverError at the first logged error (a
/// missing asset is one), pose that is not a number, or body that is lost off the table.
class Watchdog : public Tracked {
public:
    explicit Watchdog(Driver& driver);

    /// Draws the screen and checks everything now.
    void inspect();

private:
    void check();
    void checkBody(const Object& object);
    [[noreturn]] void fail(const std::string& problem) const;

    Driver& driver_;
    long frames_ = 0;
    std::map<long, double> astraySince_; ///< Game time, by the id of a body's object.
};

} // namespace thistlecap
