#pragma once

#include <cstdint>

namespace thistlecap {

/// Red, green, blue and opacity, each 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr bool operator==(const Color&) const = default;
};

/// The colour written 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color mix(Color from, Color to, float amount) {
    const auto channel = [amount](float a, float b) { return a + (b - a) * amount; };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color transparent{1, 1, 1, 0};

/// The colours of a thing with a body: its top face and its darker side.
struct Tint {
    Color top;
    Color side;

    /// The colour of its highlight.
    constexpr Color light() const { return mix(top, white, 0.45f); }
    constexpr bool operator==(const Tint&) const = default;
};

} // namespace thistlecap
