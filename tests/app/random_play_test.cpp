// What every scene and every game passes just by being in the catalogue.
// THISTLECAP_SOAK=N plays N times as long, and THISTLECAP_SEED=N plays differently.

#include "app/catalogue.h"
#include "app/watchdog.h"
#include "driver/monkey.h"
#include "engine/scene/scenes.h"

#include <gtest/gtest.h>

#include <climits>

namespace thistlecap {
namespace {

// Unset gives 1, and so does whatever atoi reads as zero or less: "abc", "0" and "-5" all become
// 1, so a run is never shortened.
int fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::max(std::atoi(value), 1) : 1;
}

/// One way into one game.
struct Way {
    // Held by value, with the route as an index, so that a copied Way refers to its own routes and
    // not to those of the one it came from.
    shell::Game game;
    std::size_t index;

    const shell::Game::Route& route() const { return game.routes[index]; }
};

std::vector<Way> allWays() {
    std::vector<Way> ways;
    for (const shell::Game& game : catalogue())
        for (std::size_t index = 0; index < game.routes.size(); ++index)
            ways.push_back({game, index});
    return ways;
}

// Googletest takes only letters, digits and underscores in these names: "Level-2 b" becomes
// "Level_2_b".
std::string asIdentifier(std::string name) {
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
}

class RandomPlay : public testing::Test {
protected:
    // Runs while the driver is still alive, and skips the inspection after a failure, which would
    // only add to what is already reported.
    void TearDown() override {
        if (!HasFailure())
            watchdog.inspect();
    }

    /// Plays without pausing or leaving, until the time is up or the scene has changed all the same.
    void playOn(float seconds) {
        const std::string playScene = driver.sceneName();
        monkey.spares = Monkey::interruptsPlay;
        for (float left = seconds; left > 0 && driver.sceneName() == playScene; left -= GameTime::frame) {
            monkey.act();
            driver.frames();
        }
        monkey.letGo();
    }

    const float soak = static_cast<float>(fromEnvironment("THISTLECAP_SOAK"));
    // Members are built in this order: the seed must come before the driver and the monkey that
    // take it, and the driver before its watchdog.
    const std::uint64_t seed = fromEnvironment("THISTLECAP_SEED");
    Driver driver{{.seed = seed, .width = 640, .height = 360}};
    Watchdog watchdog{driver};
    Monkey monkey{seed};
};

// Takes only the parameter interface, since RandomPlay already brings in testing::Test.
class EveryScene : public RandomPlay, public testing::WithParamInterface<std::string> {};

TEST_P(EveryScene, SurvivesRandomTouches) {
    for (int visit = 0; visit < 3; ++visit) {
        driver.load(GetParam());
        driver.monkey(8 * soak);
    }
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const SceneEntry& entry : allScenes())
        names.push_back(entry.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(sceneNames()),
                         [](const auto& test) { return asIdentifier(test.param); });

class EveryRoute : public RandomPlay, public testing::WithParamInterface<Way> {
protected:
    void enter() { driver.enter(GetParam().game, GetParam().route()); }
};

TEST_P(EveryRoute, SurvivesLongRandomPlay) {
    // The second round enters with the same driver, so it meets whatever the first left behind.
    // With a soak of 2, each round lasts up to 90 seconds.
    for (int round = 0; round < 2; ++round) {
        enter();
        playOn(45 * soak);
    }
}

TEST_P(EveryRoute, SurvivesNonsenseInTheStore) {
    // Play comes first so that the store has keys to spoil.
    enter();
    playOn(10);
    const auto spoil = [](auto nonsense) {
        // Walks a copy, because set() writes to the store that is being read.
        for (const auto& entry : Store::Values(store().values()))
            store().set(entry.first, nonsense);
    };
    const auto tryWith = [&](auto nonsense) {
        SCOPED_TRACE(testing::Message() << "every key holds " << nonsense);
        for (const std::string& name : {GetParam().game.entryScene(), GetParam().route().playScene}) {
            // Spoilt anew before each load, as the scene just played may have written sound values
            // again.
            spoil(nonsense);
            driver.load(name);
            playOn(5);
        }
    };
    tryWith(-1);
    tryWith(INT_MIN);
    tryWith(INT_MAX);
    tryWith(-1e30f);
    tryWith("nonsense");
}

// The index keeps names apart when several routes share a play scene.
INSTANTIATE_TEST_SUITE_P(, EveryRoute, testing::ValuesIn(allWays()), [](const auto& test) {
    return asIdentifier(test.param.route().playScene) + "_" + std::to_string(test.param.index);
});
// Without this, googletest fails a suite whose list of ways is empty.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryRoute);

// One driver goes through all the ways, so state left by one game reaches the next; the seed fixes
// their order.
TEST_F(RandomPlay, NoGameSpoilsTheNext) {
    Random order(seed);
    std::vector<Way> ways = allWays();
    order.shuffle(ways);
    for (const Way& way : ways) {
        driver.enter(way.game, way.route());
        driver.wait(3);
        ASSERT_GT(gameTime().sinceLoad, 2) << way.route().playScene << " starts frozen";
        playOn(order.between(0.f, 5 * soak));
        driver.monkey(order.between(0.f, 1.f));
    }
}

} // namespace
} // namespace thistlecap
