#include "options/options.h"

#include <fmt/core.h>

#include <algorithm>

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

} // namespace thistlecap
