#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace thistlecap::playtest {

/// The number that the whole of `text` spells, if it is finite.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

/// The words of one line of a script, taken from the left. Whatever does not fit throws a DriverError.
class Words {
public:
    /// Splits at spaces, keeps what stands in double quotes together, and drops a `#` comment.
    explicit Words(std::string_view line);

    bool empty() const { return next_ == words_.size(); }
    /// True if the next word stands in quotes.
    bool nextIsQuoted() const { return !empty() && words_[next_].quoted; }
    /// True if the next word is a number.
    bool nextIsNumber() const;

    /// Takes any word. `what` names it in the message if it is missing.
    std::string text(std::string_view what);
    /// Takes a number.
    float number(std::string_view what);
    /// Takes a time that is not negative.
    float seconds();
    /// Takes a whole number.
    int integer(std::string_view what);
    /// Checks that no word is left.
    void end() const;

private:
    struct Word {
        std::string text;
        bool quoted;
    };
    std::vector<Word> words_;
    std::size_t next_ = 0;
};

} // namespace thistlecap::playtest
