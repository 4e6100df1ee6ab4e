// Every clock of the collection, watched frame by frame from its scene's load into play: the first time it
// is seen it shows the time that it counts down from, and from then on it loses one second at a time.

#include "app/catalogue.h"
#include "driver/driver.h"
#include "driver/screen.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace thistlecap {
namespace {

/// Through the ready-set-go and a few seconds of play.
constexpr int framesWatched = 330;
/// Any second that a clock shows lasts longer; a stale text lasts a frame or two.
constexpr float shortestSecond = 0.25f;

/// The number that a text is made of, if it is made of digits alone.
std::optional<int> digitsOf(std::string_view text) {
    if (text.empty() || !std::ranges::all_of(text, [](unsigned char letter) { return std::isdigit(letter); }))
        return std::nullopt;
    return std::stoi(std::string(text));
}

/// The seconds on a clock's face, such as "01 : 02" or "00:30", or on a bare dial named "clock".
std::optional<int> secondsOn(const Object& object) {
    std::optional<std::string> caption = screen::readableCaption(object);
    if (!caption)
        return std::nullopt;
    if (object.parent() && object.parent()->name == "clock")
        return digitsOf(*caption);
    std::erase(*caption, ' ');
    if (caption->size() != 5 || (*caption)[2] != ':')
        return std::nullopt;
    const auto minutes = digitsOf(std::string_view(*caption).substr(0, 2));
    const auto seconds = digitsOf(std::string_view(*caption).substr(3));
    if (!minutes || !seconds)
        return std::nullopt;
    return *minutes * 60 + *seconds;
}

/// What one clock showed, each time it changed.
struct Face {
    struct Reading {
        int seconds;
        float since; ///< Game time since the scene was loaded.
    };
    std::vector<Reading> readings;

    std::string story() const {
        std::string told;
        for (const Reading& reading : readings)
            told += fmt::format("{}{} at {:.3f} s", told.empty() ? "" : ", ", reading.seconds, reading.since);
        return told;
    }
};

/// The clocks of the running scene, read after every frame.
class ClockWatch : public Tracked {
public:
    explicit ClockWatch(Driver& driver) : driver_(driver) {
        driver.afterFrame.add(*this, [this] { read(); });
    }

    std::string playScene;
    std::map<long, Face> faces; ///< By the id of the object that shows it.

private:
    void read() {
        if (driver_.sceneName() != playScene)
            return;
        for (const Object* object : scene().visibleObjects()) {
            const std::optional<int> seconds = secondsOn(*object);
            if (!seconds)
                continue;
            std::vector<Face::Reading>& readings = faces[object->id()].readings;
            if (readings.empty() || readings.back().seconds != *seconds)
                readings.push_back({*seconds, gameTime().sinceLoad});
        }
    }

    Driver& driver_;
};

/// One way into play.
struct Way {
    std::string game;
    shell::Game::Route route;
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.game << " by";
    for (const std::string& tap : way.route.taps)
        *out << " \"" << tap << '"';
}

/// Ways in that the catalogue does not list, to clocks of other lengths and modes.
const Way otherWays[] = {
    {"Table Soccer", {"Game-kx", {"2 players", "gameMode_1", "durationBtnRight", "Btn-Start"}}},
    {"Table Soccer", {"Game-kx", {"gameMode_1", "durationBtnLeft", "Btn-Start"}}},
    {"Ball Pop", {"BallPop", {"left", "1 player"}}},
    {"Ball Pop", {"BallPop", {"right", "4 players"}}},
};

std::vector<Way> allWays() {
    std::vector<Way> ways;
    for (const shell::Game& game : catalogue())
        for (const shell::Game::Route& route : game.routes)
            ways.push_back({game.name, route});
    ways.insert(ways.end(), std::begin(otherWays), std::end(otherWays));
    return ways;
}

shell::Game gameNamed(std::string_view name) {
    for (shell::Game& game : catalogue())
        if (game.name == name)
            return game;
    throw DriverError(fmt::format("no game is named \"{}\"", name));
}

class EveryClock : public testing::TestWithParam<Way> {
protected:
    Driver driver{{.width = 640, .height = 360}};
    ClockWatch watch{driver};
};

TEST_P(EveryClock, CountsDownASecondAtATimeFromItsFirstFrame) {
    watch.playScene = GetParam().route.playScene;
    driver.enter(gameNamed(GetParam().game), GetParam().route);
    driver.frames(framesWatched);

    for (const auto& [id, face] : watch.faces) {
        SCOPED_TRACE(face.story());
        const std::vector<Face::Reading>& readings = face.readings;
        for (std::size_t next = 1; next < readings.size(); ++next) {
            const Face::Reading& shown = readings[next - 1];
            EXPECT_EQ(readings[next].seconds, shown.seconds - 1) << "after " << shown.seconds;
            EXPECT_GE(readings[next].since - shown.since, shortestSecond) << shown.seconds << " flashes";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryClock, testing::ValuesIn(allWays()), [](const auto& test) {
    std::string name = fmt::format("{}_{}", test.param.route.playScene, test.index);
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
});

} // namespace
} // namespace thistlecap
