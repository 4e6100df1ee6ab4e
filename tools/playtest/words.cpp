/*
 * Splits a script line into words once, in the constructor, and then hands them out through a
 * cursor that moves only forward. The typed takers all go through text(), so a missing word is
 * reported the same way everywhere, and a word that does not convert has already been consumed
 * when the error is thrown.
 */
#include "playtest/words.h"

#include "driver/target.h"

#include <fmt/core.h>

#include <iomanip>
#include <sstream>

namespace thistlecap::playtest {

Words::Words(std::string_view line) {
    std::istringstream rest{std::string(line)};
    while (!(rest >> std::ws).eof() && rest.peek() != '#') {
        Word word{.quoted = rest.peek() == '"'};
        // std::quoted reads a plain word when no quote comes first, so it serves both kinds. The
        // read fails if the line ends before the closing quote.
        if (!(rest >> std::quoted(word.text)))
            throw DriverError("a quote is not closed");
        // An unquoted `5#fast` leaves the word 5 and ends the line there, while a # inside quotes
        // stays.
        if (const auto comment = word.text.find('#'); !word.quoted && comment != std::string::npos) {
            words_.push_back({word.text.substr(0, comment), false});
            return;
        }
        words_.push_back(std::move(word));
    }
}

bool Words::nextIsNumber() const {
    return !empty() && !nextIsQuoted() && parseNumber<float>(words_[next_].text);
}

std::string Words::text(std::string_view what) {
    if (empty())
        throw DriverError(fmt::format("expected {}", what));
    return words_[next_++].text;
}

float Words::number(std::string_view what) {
    const std::string word = text(what);
    if (const auto value = parseNumber<float>(word))
        return *value;
    throw DriverError(fmt::format("expected {}, not \"{}\"", what, word));
}

float Words::seconds() {
    constexpr float longest = 1e6f;
    const float value = number("a number of seconds");
    // Both ends are allowed. NaN would pass this test, but parseNumber() has already refused it.
    if (value < 0 || value > longest)
        throw DriverError(fmt::format("a time lies between 0 and {} seconds", longest));
    return value;
}

int Words::integer(std::string_view what) {
    const std::string word = text(what);
    if (const auto value = parseNumber<int>(word))
        return *value;
    throw DriverError(fmt::format("expected {}, not \"{}\"", what, word));
}

void Words::end() const {
    if (!empty())
        throw DriverError(fmt::format("unexpected \"{}\"", words_[next_].text));
}

} // namespace thistlecap::playtest
