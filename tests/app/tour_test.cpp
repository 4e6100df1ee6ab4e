// The collection as a player meets it: one process, from an empty store, by touches alone.

#include "app/catalogue.h"
#include "app/watchdog.h"
#include "driver/monkey.h"
#include "driver/players.h"
#include "engine/audio/mixer.h"
#include "engine/render/label.h"
#include "engine/render/renderer.h"
#include "shell/game_frame.h"
#include "shell/pickers/dice.h"
#include "shell/pickers/reel.h"
#include "shell/pickers/wheel.h"
#include "ui/readouts.h"
#include "ui/result_panel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <set>
#include <unistd.h>

namespace thistlecap {
namespace {

class Tour : public testing::Test {
protected:
    explicit Tour(bool listens = false) : driver({.width = 640, .height = 360, .mixesSound = listens}) {}

    /// Presses the first of these buttons that can be pressed, if any can.
    bool pressAny(std::initializer_list<const char*> buttons) {
        const auto found =
            std::ranges::find_if(buttons, [this](const char* name) { return driver.canPress(name); });
        if (found == buttons.end())
            return false;
        driver.press(*found);
        return true;
    }

    /// Presses one of `goals`, opening and closing whatever lies in the way.
    bool reach(std::initializer_list<const char*> goals) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (pressAny(goals))
                return true;
            pressAny({"close", "Done", "next page", "pause", "PauseBtn"});
            driver.wait(0.6f);
        }
        return false;
    }

    void goHome() {
        for (int screen = 0; screen < 4 && driver.sceneName() != shell::mainMenuScene; ++screen) {
            ASSERT_TRUE(reach({"Menu", "back", "Btn-Back"})) << driver.sceneName() << " is a dead end";
            driver.wait(2.5f);
        }
        ASSERT_EQ(driver.sceneName(), shell::mainMenuScene);
        EXPECT_EQ(listener().volume, 1);
        EXPECT_FALSE(listener().paused);
    }

    /// From the main menu to a game's entry scene.
    void pick(const shell::Game& game) {
        driver.wait(1);
        if (pressAny({"Later"})) // The rate-us prompt.
            driver.wait(1);
        driver.tap(game.name + " shortcut");
        driver.wait(1.5f);
        driver.press(game.name);
        ASSERT_TRUE(driver.waitForScene(game.entryScene()));
    }

    /// The card faces one seat and is read from the others too: a lone 6 or 9 on it carries a die's bar.
    static void expectNumbersOnTheResultMarked() {
        const auto onCard = [](const Object& object) {
            for (const Object* above = &object; above; above = above->parent())
                if (above->get<ui::ResultPanel>() || above->name == "Result panel")
                    return true;
            return false;
        };
        const auto isNumber = [](std::string_view text) {
            return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
        };
        for (const Label* label : scene().findAll<Label>()) {
            if (label->object().visible() && onCard(label->object()) && isNumber(label->text)) {
                EXPECT_TRUE(label->style.dieMark)
                    << label->text << " under " << label->object().parent()->name;
            }
        }
    }

    Driver driver;
};

TEST_F(Tour, EveryGameIsLeftHalfwayThenPlayedToItsResultAndAgain) {
    Watchdog watchdog(driver);
    driver.start();
    driver.press("consent");
    driver.press("Play");
    ASSERT_TRUE(driver.waitForScene(shell::mainMenuScene));

    std::vector<shell::Game> games = catalogue();
    Random whim;
    whim.shuffle(games);
    for (const shell::Game& game : games) {
        SCOPED_TRACE(game.name + ", left halfway");
        ASSERT_NO_FATAL_FAILURE(pick(game));
        driver.wait(1);
        pressAny({"Mute"});
        driver.follow(game.routes.back());
        playAtRandom(driver, whim.between(0.f, 15.f));
        ASSERT_NO_FATAL_FAILURE(goHome());
    }

    whim.shuffle(games);
    for (const shell::Game& game : games) {
        SCOPED_TRACE(game.name);
        ASSERT_NO_FATAL_FAILURE(pick(game));
        driver.follow(game.routes.front());
        ASSERT_TRUE(playToResult(driver));
        driver.wait(1); // For a turn display that was already due.
        for (const ui::ScoreChip* chip : scene().findAll<ui::ScoreChip>())
            EXPECT_NE(chip->turn, ui::ScoreChip::Turn::Mine) << "a turn stays lit behind the result";
        expectNumbersOnTheResultMarked();
        driver.press("Play again");
        driver.wait(3);
        EXPECT_EQ(gameTime().scale, 1);
        EXPECT_FALSE(resultShows());
        ASSERT_NO_FATAL_FAILURE(goHome());
    }
}

TEST_F(Tour, EveryPickerLeadsToAGame) {
    std::set<std::string> entries;
    for (const shell::Game& game : catalogue())
        entries.insert(game.entryScene());
    for (const shell::Choice& sector : shell::spinner::sectors)
        EXPECT_TRUE(entries.contains(sector.scene)) << sector.caption;
    for (const shell::Choice& face : shell::DiceSwipeControl::choices)
        EXPECT_TRUE(entries.contains(face.scene)) << face.caption;

    const auto expectToReach = [&](std::size_t count, const std::vector<const char*>& presses) {
        std::set<std::string> reached;
        for (int visit = 0; visit < 1000 && reached.size() < count; ++visit) {
            store().set(shell::gamesStartedKey, 0); // Keeps the rate-us prompt away.
            driver.load(shell::mainMenuScene);
            for (const char* button : presses)
                driver.press(button);
            ASSERT_TRUE(driver.waitUntil([&] { return entries.contains(driver.sceneName()); }));
            reached.insert(driver.sceneName());
        }
        EXPECT_EQ(reached.size(), count) << presses.front();
    };
    expectToReach(shell::casekode::kindCount, {"Reel"});
    expectToReach(entries.size(), {"For you", "Play"});
}

/// How loud each stretch of some 0.4 s of a mix is, in decibels below full scale.
std::vector<double> stretchLevels(const std::vector<float>& mix) {
    constexpr std::ptrdiff_t stretch = 18000;
    std::vector<double> levels;
    for (auto start = mix.begin(); mix.end() - start >= stretch; start += stretch / 4)
        levels.push_back(10 * std::log10(std::inner_product(start, start + stretch, start, 1e-12) / stretch));
    return levels;
}

/// How loud the loud moments of play are: the level that one in ten of the stretches in which anything is
/// heard reaches. Unlike an average, it hardly depends on how often something happens.
double loudMoments(std::vector<double> levels) {
    std::erase_if(levels, [](double level) { return level < -60; });
    if (levels.empty())
        return -120;
    const auto tenth = levels.begin() + static_cast<std::ptrdiff_t>(levels.size() * 9 / 10);
    std::ranges::nth_element(levels, tenth);
    return *tenth;
}

class ListeningTour : public Tour {
protected:
    ListeningTour() : Tour(true) {}
};

// Players flip from game to game: a move in one should sound about as loud as a move in the next, and every
// ending as loud as every other.
TEST_F(ListeningTour, EveryGameIsAboutAsLoudAsTheNextAndNoneClips) {
    constexpr float beforeResult =
        2; // Some games play their jingle as the result is decided, and show it later.
    constexpr float afterResult = 4;
    for (const shell::Game& game : catalogue()) {
        driver.enter(game, game.routes.front());
        mixer().takeSamples();
        ASSERT_TRUE(playToResult(driver)) << game.name;
        std::vector<float> mix = mixer().takeSamples();
        driver.wait(afterResult);
        const std::vector<float> after = mixer().takeSamples();
        const auto endingStart =
            mix.end() - std::min<std::ptrdiff_t>(mix.size(), beforeResult * Mixer::loopbackRate);
        const std::vector<float> ending = [&] {
            std::vector<float> samples(endingStart, mix.end());
            samples.insert(samples.end(), after.begin(), after.end());
            return samples;
        }();
        mix.erase(endingStart, mix.end());

        const double play = loudMoments(stretchLevels(mix));
        const double end = std::ranges::max(stretchLevels(ending));
        // The limiter keeps the sum within full scale; it should seldom have to.
        const auto limited = [](const std::vector<float>& samples) {
            return std::ranges::count_if(samples, [](float sample) { return std::abs(sample) > 0.95f; });
        };
        const double share =
            static_cast<double>(limited(mix) + limited(ending)) / (mix.size() + ending.size());
        std::printf("%-20s play %4.0f dB, ending %4.0f dB, at the limiter %.4f%%\n", game.name.c_str(), play,
                    end, 100 * share);
        EXPECT_GT(play, -27) << game.name;
        EXPECT_LT(play, -15) << game.name;
        EXPECT_GT(end, -26) << game.name;
        EXPECT_LT(end, -14) << game.name;
        EXPECT_LT(share, 5e-4) << game.name;
    }
}

// The address sanitizer holds on to freed memory, and finds leaks by itself.
#ifndef __SANITIZE_ADDRESS__
double residentMegabytes() {
    long total = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / 1e6;
}

TEST_F(Tour, FiveHundredSceneChangesLeaveMemoryWhereItWas) {
    const std::vector<SceneEntry> entries = allScenes();
    const auto change = [&](std::size_t times) {
        for (std::size_t i = 0; i < times; ++i) {
            driver.load(entries[i % entries.size()].name);
            driver.wait(0.3f);
            driver.draw();
            driver.renderer().finish(); // As a window does; else the driver queues frames without end.
            driver.forget();
        }
    };
    change(500); // Fills the caches of pictures, letters and shaders.
    const double before = residentMegabytes();
    change(500);
    std::printf("resident: %.1f MB, then %.1f MB\n", before, residentMegabytes());
    EXPECT_LT(residentMegabytes() - before, 5);
}
#endif

} // namespace
} // namespace thistlecap
