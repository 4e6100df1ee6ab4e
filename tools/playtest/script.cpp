/*
 * Plays a script line by line against one Driver. runScript() splits a line into Words, and
 * runCommand() takes the command's name and then its arguments from the left while calling the
 * game. Any DriverError on the way, from splitting, from an argument or from the game, ends the
 * run with the line's number and text put in front.
 */
#include "playtest/script.h"

#include "engine/render/stage.h"
#include "playtest/answers.h"
#include "playtest/words.h"

#include <fmt/core.h>

#include <istream>
#include <ostream>

namespace thistlecap::playtest {
namespace {

// A number in quotes counts as a name: `tap "12"` looks for a target called 12, while `tap 12 30`
// means a pixel.
Target takeTarget(Words& words) {
    if (!words.nextIsNumber())
        return words.text("a target: X Y, or a name in quotes");
    // The braces matter: they evaluate from left to right, so X is taken from the words before Y.
    const Vec2 pixel{words.number("X"), words.number("Y")};
    if (!Rect{stage().pixels / 2.f, stage().pixels}.contains(pixel))
        throw DriverError(fmt::format("{} {} is not on the screen", pixel.x, pixel.y));
    return stage().fromPixels(pixel);
}

int takeFinger(Words& words) {
    return words.integer("a finger, 0 to 9");
}

void setValue(Words& words) {
    const std::string key = words.text("a key");
    if (words.nextIsQuoted())
        return store().set(key, words.text("a value"));

    const std::string value = words.text("a value");
    // The order decides the stored type: 3 is an integer and 3.0 a float. The point is required,
    // so 1e5, or an integer too large for int such as 3000000000, is refused rather than stored as
    // a float.
    if (const auto integer = parseNumber<int>(value))
        store().set(key, *integer);
    else if (const auto number = parseNumber<float>(value); number && value.find('.') != std::string::npos)
        store().set(key, *number);
    else
        throw DriverError(fmt::format("{} is not an integer, a float or a quoted string", value));
}

void runCommand(Driver& game, Words& words, std::ostream& answers) {
    const std::string command = words.text("a command");
    if (command == "set") {
        setValue(words);
    } else if (command == "start") {
        game.start();
    } else if (command == "load") {
        game.load(words.text("a scene"));
    } else if (command == "wait") {
        game.wait(words.seconds());
    } else if (command == "tap") {
        game.tap(takeTarget(words));
    } else if (command == "down") {
        // Taken in a statement of its own because the order in which a call's arguments are
        // evaluated is not fixed, and the target could otherwise be read first.
        const int finger = takeFinger(words);
        game.down(finger, takeTarget(words));
    } else if (command == "move") {
        const int finger = takeFinger(words);
        const Target target = takeTarget(words);
        // The duration is optional, and can be tested for only once the target's words are taken.
        game.move(finger, target, words.empty() ? 0 : words.seconds());
    } else if (command == "up") {
        game.up(takeFinger(words));
    } else if (command == "key") {
        game.key(words.text("the name of a key"));
    } else if (command == "monkey") {
        game.monkey(words.seconds());
    } else if (command == "shot") {
        game.shot(words.text("a file"));
    } else if (command == "scenes") {
        answers << listScenes() << std::endl;
    } else if (command == "dump") {
        // The answer has to be written before forget() is called, as it reports what the driver
        // has gathered.
        answers << describeState(game) << std::endl;
        game.forget();
    } else {
        throw DriverError(fmt::format("unknown command \"{}\"", command));
    }
    // Commands take differing numbers of words, so leftovers can be told only after the command
    // has run.
    words.end();
}

} // namespace

void runScript(Driver& game, std::istream& commands, std::ostream& answers) {
    std::string line;
    for (int number = 1; std::getline(commands, line); ++number) {
        try {
            if (Words words(line); !words.empty())
                runCommand(game, words, answers);
        } catch (const DriverError& error) {
            throw DriverError(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

} // namespace thistlecap::playtest
