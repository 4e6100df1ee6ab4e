#include "options/options.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace thistlecap {

std::optional<int> answerOptions(std::string_view program, std::string_view usage,
                                 std::span<char* const> words,
                                 std::initializer_list<std::string_view> known) {
    std::optional<std::string_view> unknown;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--help" || word == "-h") {
            fmt::print("{}\n", usage);
            return 0;
        }
        if (std::ranges::find(known, word) != known.end())
            ++i; // Its value, whatever it looks like.
        else if (word.starts_with('-') && !unknown)
            unknown = word;
    }
    if (!unknown)
        return {};
    fmt::print(stderr, "{}: unknown option {}\n{}\n", program, *unknown, usage);
    return 2;
}

namespace {

// From a small window to an 8K screen; far larger ones cannot be drawn at all.
constexpr ScreenSize smallest{160, 120};
constexpr ScreenSize largest{7680, 4320};

/// The number that the whole of `text` spells in decimal digits, if it lies in `least` to `most`.
std::optional<int> parseSide(std::string_view text, int least, int most) {
    int pixels = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pixels);
    if (error != std::errc() || end != text.data() + text.size() || pixels < least || pixels > most)
        return {};
    return pixels;
}

} // namespace

std::optional<ScreenSize> parseScreenSize(std::string_view width, std::string_view height) {
    const std::optional<int> across = parseSide(width, smallest.width, largest.width);
    const std::optional<int> down = parseSide(height, smallest.height, largest.height);
    if (!across || !down)
        return {};
    return ScreenSize{*across, *down};
}

std::string screenSizes() {
    return fmt::format("a screen is {} to {} pixels wide and {} to {} high", smallest.width, largest.width,
                       smallest.height, largest.height);
}

} // namespace thistlecap
