/*
 * Takes over the log's sink for as long as it lives and copies the error lines that arrive, behind
 * a mutex since they may come from several threads.
 */
#pragma once

#include "engine/core/log.h"

#include <mutex>
#include <string>
#include <vector>

namespace thistlecap {

/// Collects the errors that are logged, on any thread, while it exists.
class ErrorLog {
public:
    ErrorLog() {
        previous_ = log::observe([this](log::Level level, std::string_view line) {
            const std::scoped_lock lock(mutex_);
            if (level == log::Level::Error)
                lines_.emplace_back(line);
        });
    }
    // Nested logs must end in reverse order, or a sink whose log is already gone is put back.
    ~ErrorLog() { log::observe(std::move(previous_)); }

    std::vector<std::string> lines() const {
        const std::scoped_lock lock(mutex_);
        return lines_;
    }
    void clear() {
        const std::scoped_lock lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    log::Sink previous_;
};

} // namespace thistlecap
