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

int parseSide(std::string_view text) {
    constexpr int largest = 8192;
    const int pixels = required(parseNumber<int>(text));
    if (pixels < 1 || pixels > largest)
        throw DriverError("a side of the screen has 1 to " + std::to_string(largest) + " pixels");
    return pixels;
}

Arguments parseArguments(const std::vector<std::string_view>& words) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--seed" && hasValue) {
            arguments.options.seed = required(parseNumber<std::uint64_t>(words[++i]));
        } else if (words[i] == "--size" && hasValue && words[i + 1].find('x') != std::string_view::npos) {
            const std::string_view size = words[++i];
            arguments.options.width = parseSide(size.substr(0, size.find('x')));
            arguments.options.height = parseSide(size.substr(size.find('x') + 1));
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
