/*
 * Runs a script of commands against a game from the command line. The words pass through
 * answerOptions(), which may end the program at once, then through parseArguments(), and play()
 * builds the Driver and hands it to runScript(). Bad arguments and failed commands both travel as
 * a DriverError up to main(), which alone turns them into a message and an exit status.
 */
#include "options/options.h"
#include "playtest/script.h"
#include "playtest/words.h"

#include <fstream>
#include <iostream>

namespace thistlecap::playtest {
namespace {

constexpr int badCommandStatus = 2;
constexpr const char* usage =
    "usage: playtest [--seed N] [--size WxH] [--store FILE] [SCRIPT]\n"
    "Plays the commands of SCRIPT, or of standard input, and writes its answers as lines of JSON.";

struct Arguments {
    DriverOptions options;
    std::string script;
};

template <class T>
T required(std::optional<T> value) {
    if (!value)
        throw DriverError(usage);
    return *value;
}

/// A size of the screen given as WIDTHxHEIGHT.
ScreenSize parseSize(std::string_view size) {
    // Splits at the first x, so "1280x720" gives "1280" and "720". With nothing after the x, the
    // second part is an empty view, since substr() accepts a start equal to the length.
    const std::size_t x = size.find('x');
    const std::optional<ScreenSize> parsed =
        x == std::string_view::npos ? std::nullopt : parseScreenSize(size.substr(0, x), size.substr(x + 1));
    if (!parsed)
        throw DriverError(screenSizes() + "\n" + usage);
    return *parsed;
}

Arguments parseArguments(const std::vector<std::string_view>& words) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // An option that stands last has no value, so it matches none of the option branches and
        // ends in the usage error, as does a second script name.
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--seed" && hasValue) {
            // Stepping `i` here keeps the value from being read as a word of its own. The type is
            // unsigned, so "-1" is refused.
            arguments.options.seed = required(parseNumber<std::uint64_t>(words[++i]));
        } else if (words[i] == "--size" && hasValue) {
            const ScreenSize size = parseSize(words[++i]);
            arguments.options.width = size.width;
            arguments.options.height = size.height;
        } else if (words[i] == "--store" && hasValue) {
            arguments.options.storeFile = words[++i];
        } else if (!words[i].starts_with("--") && arguments.script.empty()) {
            arguments.script = words[i];
        } else {
            throw DriverError(usage);
        }
    }
    return arguments;
}

void play(const Arguments& arguments) {
    // With no script named, this open fails harmlessly and standard input is used. A named file
    // that cannot be opened is reported before the Driver is built.
    std::ifstream file(arguments.script);
    if (!arguments.script.empty() && !file)
        throw DriverError("cannot read " + arguments.script);
    Driver game(arguments.options);
    runScript(game, arguments.script.empty() ? std::cin : file, std::cout);
}

} // namespace
} // namespace thistlecap::playtest

int main(int count, char** words) {
    using namespace thistlecap::playtest;
    // Has to come before parsing, which would take "-h" for a script's name.
    if (const auto status = thistlecap::answerOptions("playtest", usage, {words + 1, words + count},
                                                      {"--seed", "--size", "--store"}))
        return *status;
    try {
        play(parseArguments({words + 1, words + count}));
        return 0;
    } catch (const thistlecap::DriverError& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return badCommandStatus;
    }
}
