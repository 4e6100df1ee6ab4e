#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace thistlecap::log {

enum class Level { Debug, Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Writes one line to standard error (a debug line only if THISTLECAP_DEBUG is set), and to the observer.
void write(Level level, std::string_view line);
/// Lets a tool see every line as well; an empty sink ends that. Returns the observer that it replaces.
Sink observe(Sink observer);
/// Reports a broken promise of the code itself, and aborts.
[[noreturn]] void fatal(std::string_view line);

template <class... Args>
void debug(fmt::format_string<Args...> text, Args&&... args) {
    write(Level::Debug, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> text, Args&&... args) {
    write(Level::Info, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> text, Args&&... args) {
    write(Level::Warning, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> text, Args&&... args) {
    write(Level::Error, fmt::format(text, std::forward<Args>(args)...));
}

} // namespace thistlecap::log
