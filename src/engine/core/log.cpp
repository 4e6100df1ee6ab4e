/*
 * Passes a line to standard error and then to the one observer, under a single mutex, so that
 * lines from different threads never mix. The observer runs with that mutex held, so it must not
 * log or call observe() itself.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace thistlecap::log {
namespace {

std::mutex guard; // The store saves, and may complain, on a thread of its own.
Sink currentObserver;

} // namespace

void write(Level level, std::string_view line) {
    // Read once, at the first line written; changing the variable later has no effect.
    static const bool verbose = std::getenv("THISTLECAP_DEBUG") != nullptr;
    constexpr std::array labels{"debug", "info", "warning", "error"};
    const std::scoped_lock lock(guard);
    if (level != Level::Debug || verbose)
        std::fputs(fmt::format("{}: {}\n", labels[static_cast<std::size_t>(level)], line).c_str(), stderr);
    if (currentObserver)
        currentObserver(level, line);
}

Sink observe(Sink observer) {
    const std::scoped_lock lock(guard);
    return std::exchange(currentObserver, std::move(observer));
}

void fatal(std::string_view line) {
    write(Level::Error, line);
    std::abort();
}

} // namespace thistlecap::log
