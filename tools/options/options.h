#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace thistlecap {

/// What a command line asks before a program runs anything: "--help" or "-h" gets the usage on standard
/// output and status 0, and an option that the program does not know gets it on standard error and status 2.
/// An option in `known` takes the word after it as its value. Gives the status to end with, or nothing if it
/// may run.
std::optional<int> answerOptions(std::string_view program, std::string_view usage,
                                 std::span<char* const> words,
                                 std::initializer_list<std::string_view> known = {});

struct ScreenSize {
    int width;
    int height;
};

/// The size that `width` and `height` spell as whole decimal numbers of pixels, if a tool can play at it.
std::optional<ScreenSize> parseScreenSize(std::string_view width, std::string_view height);
/// Says which sizes a tool can play at.
std::string screenSizes();

} // namespace thistlecap
