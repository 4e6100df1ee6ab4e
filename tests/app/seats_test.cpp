// Players who sit on other sides of the screen read the result too.

#include "app/catalogue.h"
#include "driver/driver.h"
#include "driver/monkey.h"
#include "engine/render/label.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "shell/countdown.h"
#include "ui/pause_panel.h"
#include "ui/result_panel.h"
#include "ui/screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>

namespace thistlecap {
namespace {

/// Where the players of a game sit when there are several: by the angles that turn a text to them.
const std::map<std::string, std::set<int>> facingSeats{
    {"Mancala", {0, 180}},          {"Math Game", {0, 180}},
    {"Hexagon Capture", {0, 180}},  {"Chess", {0, 180}},
    {"Checkers 1v1", {0, 180}},     {"Checkers 4 Players", {0, 180, -90, 90}},
    {"Dots and Boxes", {0, 180}},   {"Ludo", {0, 180}},
    {"Match the Pairs", {-90, 90}}, {"Memory Cards", {0, 180}},
    {"Pop-it Dice", {0, 180}},      {"Pop-it Race", {0, 180}},
    {"Dalgona Candy", {0, 180}},    {"Mini Golf", {0, 180}},
    {"Mini Curling", {0, 180}},     {"Penalty Shoot-out", {0, 180}},
    {"Finger Knockout", {0, 180}},  {"Ball Challenge", {0, 180}},
    {"Star Launch", {0, 180}},      {"Push Bomb", {0, 180}},
    {"Reach the Centre", {0, 180}}, {"Ball Pop", {0, 180}},
};

/// The angle that turns an object upright, if it is a quarter turn or more, and in -90..180.
std::optional<int> turnOf(const Object& object) {
    const Vec3 up = object.up();
    if (std::abs(up.z) > 0.3f)
        return {};
    const float angle = degrees(std::atan2(-up.x, up.y));
    const int quarters = static_cast<int>(std::lround(angle / 90));
    if (std::abs(angle - 90.f * static_cast<float>(quarters)) > 1)
        return {};
    return wrap(quarters + 1, 4) * 90 - 90;
}

bool onPanel(const Object& object) {
    return object.getInParents<ui::ResultPanel>() || object.getInParents<ui::PausePanel>();
}

/// A number alone, such as a count of pieces: one that may show a 6 or a 9.
bool isNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The ways that the texts and buttons of play are turned, to the players they face.
std::set<int> turnsInPlay() {
    std::set<int> turns;
    const auto look = [&turns](const Object& object) {
        if (object.visible() && !onPanel(object))
            if (const std::optional<int> turn = turnOf(object))
                turns.insert(*turn);
    };
    for (const Label* label : scene().findAll<Label>())
        if (!label->text.empty())
            look(label->object());
    for (const Button* button : scene().findAll<Button>())
        look(button->object());
    return turns;
}

ui::ResultPanel* resultPanel() {
    for (Object* root : scene().roots())
        if (auto* panel = root->get<ui::ResultPanel>())
            return panel;
    return nullptr;
}

/// The ways that a text of the result is turned.
std::set<int> turnsOnPanel(const std::string& text) {
    std::set<int> turns;
    for (const Label* label : scene().findAll<Label>())
        if (label->object().visible() && label->text == text &&
            label->object().getInParents<ui::ResultPanel>())
            turns.insert(turnOf(label->object()).value_or(-1));
    return turns;
}

bool alone(const shell::Game::Route& route) {
    return std::ranges::any_of(route.taps, [](const std::string& tap) {
        return tap == "1 player" || tap == "1" || tap == "Tutorial";
    });
}

/// The seats that a way into a game fills, by the angles that turn a text to them.
std::set<int> seatsOf(const shell::Game& game, const shell::Game::Route& way) {
    if (alone(way) || !facingSeats.contains(game.name))
        return {0};
    return facingSeats.at(game.name);
}

/// Enters every game by each of its ways into play, and by each player count of its menu that leads straight
/// there, and calls `look` in play, `settle` seconds after it opens.
void forEveryWay(Driver& driver,
                 const std::function<void(const shell::Game&, const shell::Game::Route&)>& look,
                 float settle = 2) {
    for (const shell::Game& game : catalogue()) {
        std::vector<shell::Game::Route> ways = game.routes;
        for (const char* count : {"2 players", "3 players", "4 players"})
            ways.push_back({game.routes.front().playScene, {count}});
        for (const shell::Game::Route& way : ways) {
            try {
                driver.enter(game, way);
            } catch (const DriverError&) {
                ASSERT_GE(&way - ways.data(), std::ssize(game.routes)) << game.name << " cannot be entered";
                continue;
            }
            SCOPED_TRACE(game.name + (way.taps.empty() ? "" : ", " + way.taps.front()));
            driver.wait(settle);
            look(game, way);
        }
    }
}

TEST(EveryGame, TheResultReadsFromEverySeat) {
    Driver driver({.width = 640, .height = 360});
    forEveryWay(driver, [&](const shell::Game& game, const shell::Game::Route& way) {
        playAtRandom(driver, 3);
        ui::ResultPanel* panel = resultPanel();
        if (!panel || panel->isOpen())
            return; // Its own panel, or a result already, which its own tests look at.

        const std::set<int> seats = seatsOf(game, way);
        for (const int turn : turnsInPlay())
            EXPECT_TRUE(turn == 0 || seats.contains(turn)) << "something in play faces " << turn;
        ui::Outcome outcome = ui::Outcome::win(1);
        outcome.detail = "Why it ended";
        gameTime().scale = 0; // So that play, which may load the scene again, waits.
        panel->show(outcome);
        driver.wait(1);
        // The card itself faces one of them.
        EXPECT_EQ(turnsOnPanel(outcome.title), seats);
        EXPECT_EQ(turnsOnPanel(outcome.detail), seats);
    });
    EXPECT_TRUE(driver.errors().empty());
}

TEST(EveryGame, WordsForMoreThanOneSeatReachEverySeat) {
    Driver driver({.width = 640, .height = 360});
    forEveryWay(driver, [&](const shell::Game& game, const shell::Game::Route& way) {
        // Counts are each side's own; words such as the rules are everyone's.
        std::map<std::string, std::set<int>> turnsOfText;
        for (const Label* label : scene().findAll<Label>())
            if (label->object().visible() && !onPanel(label->object()) && !label->text.empty() &&
                !isNumber(label->text))
                if (const std::optional<int> turn = turnOf(label->object()))
                    turnsOfText[label->text].insert(*turn);
        const std::set<int> seats = seatsOf(game, way);
        for (const auto& [text, turns] : turnsOfText)
            if (turns.size() > 1) {
                EXPECT_TRUE(std::ranges::includes(turns, seats)) << '"' << text << "\" faces only some seats";
            }
    });
    EXPECT_TRUE(driver.errors().empty());
}

TEST(EveryGame, TheCountdownCallsToEverySeat) {
    Driver driver({.width = 640, .height = 360});
    std::set<std::string> seatedElsewhere;
    forEveryWay(
        driver,
        [&](const shell::Game& game, const shell::Game::Route&) {
            const auto* countdown = scene().find<shell::GeriSayimAudio>();
            if (!countdown || !countdown->canvasUst.visible())
                return;
            std::set<int> seats;
            for (const int turns : ui::seatTurns())
                seats.insert(turns == 3 ? -90 : 90 * turns);
            std::set<int> calls;
            for (const Label* label : scene().findAll<Label>())
                if (label->object().visible() && label->object().isWithin(countdown->canvasUst))
                    calls.insert(turnOf(label->object()).value_or(-1));
            EXPECT_EQ(calls, seats);
            if (seats.size() > 1)
                seatedElsewhere.insert(game.name);
        },
        0.6f);
    for (const char* game : {"Ball Challenge", "Penalty Shoot-out", "Mini Curling", "Match the Pairs"})
        EXPECT_TRUE(seatedElsewhere.contains(game)) << game;
    EXPECT_TRUE(driver.errors().empty());
}

TEST(EveryGame, ATurnedNumberTellsASixFromANine) {
    std::set<std::string> unmarked;
    std::string where; // The game and the way in, while it is played.
    Driver driver({.width = 640, .height = 360});
    driver.afterFrame.add([&] {
        if (where.empty())
            return;
        for (const Label* label : scene().findAll<Label>())
            if (label->object().visible() && !onPanel(label->object()) && isNumber(label->text) &&
                turnOf(label->object()).value_or(0) != 0 && !label->style.dieMark)
                unmarked.insert(where + ": " + label->object().name + " under " +
                                label->object().parent()->name);
    });
    forEveryWay(driver, [&](const shell::Game& game, const shell::Game::Route& way) {
        where = game.name + (way.taps.empty() ? "" : ", " + way.taps.front());
        playAtRandom(driver, 3);
        where.clear();
    });
    EXPECT_EQ(unmarked, std::set<std::string>{});
}

/// The ways that the banners shown over play are turned.
std::set<int> bannerTurns() {
    std::set<int> turns;
    for (const Label* label : scene().findAll<Label>())
        if (const Object* banner = label->object().parent(); banner && banner->name == "banner")
            turns.insert(turnOf(*banner).value_or(-1));
    return turns;
}

TEST(EveryGame, TheNewsOfPlayReachesEverySeat) {
    // Games whose banners tell everyone who won or that time is up, and the taps that seat two and four.
    // Reach the Centre's own tests drive a piece to the centre, which chance seldom does.
    const std::map<std::string, std::vector<std::vector<std::string>>> seatings{
        {"Finger Knockout", {{"2", "gameMode_1", "Btn-Start"}, {"4", "gameMode_1", "Btn-Start"}}},
        {"Star Launch", {{"2 players"}, {"4 players"}}},
        {"Push Bomb", {{"2 players"}, {"4 players"}}},
    };
    Driver driver;
    int played = 0;
    for (const shell::Game& game : catalogue()) {
        if (!seatings.contains(game.name))
            continue;
        for (const std::vector<std::string>& taps : seatings.at(game.name)) {
            SCOPED_TRACE(game.name + ", " + taps.front());
            driver.enter(game, {game.routes.front().playScene, taps});
            ++played;
            // Each in turn holds their button for a while, which is all that the party games ask.
            std::mt19937 random(7);
            for (int step = 0; step < 4000 && bannerTurns().empty(); ++step) {
                const std::string button = "button " + std::to_string(1 + step % 4);
                const float held = std::uniform_real_distribution(0.05f, 1.5f)(random);
                if (!driver.sees(button)) {
                    driver.wait(0.1f);
                    continue;
                }
                driver.down(0, button);
                std::ignore = driver.waitUntil([] { return !bannerTurns().empty(); }, held);
                driver.up(0);
                driver.frames();
            }
            ASSERT_FALSE(bannerTurns().empty());
            EXPECT_EQ(bannerTurns(), facingSeats.at(game.name));
        }
    }
    EXPECT_EQ(played, 6);
    EXPECT_TRUE(driver.errors().empty());
}

} // namespace
} // namespace thistlecap
