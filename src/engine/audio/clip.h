#pragma once

#include <string>
#include <utility>

namespace thistlecap {

/// A sound, by name: `Clip{"soccer/kick"}` is assets/soccer/kick.ogg. Nothing is read until it is used.
struct Clip {
    std::string name;

    /// No sound: playing it does nothing.
    Clip() = default;
    Clip(const char* clipName) : name(clipName) {}
    Clip(std::string clipName) : name(std::move(clipName)) {}

    /// How long it lasts at pitch 1, in seconds; 0 if it is empty or missing.
    float length() const;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Clip&) const = default;
};

} // namespace thistlecap
