/*
 * Plays the wheel race by waiting for a bubble to come up on a named wheel and tapping it. Wheels
 * are addressed by object name: four numbered ones for a single player, one per colour otherwise.
 * The tests bring wheels to one pop short of the end and then check which later pops still count,
 * who wins and what the result card shows. Since a finished wheel ends the race, the order in
 * which wheels are played matters.
 */
#include "driver/driver.h"
#include "engine/render/drawing.h"
#include "popit/race/wheel.h"
#include "ui/result_panel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace thistlecap::popit_race {
namespace {

class PopitRace : public testing::Test {
protected:
    void begin(std::string_view players) {
        game.load("PopitRaceMenu");
        game.press(players);
        game.wait(2.3f);
    }

    Wheel& wheel(std::string_view name) const { return *game.object(name).get<Wheel>(); }

    /// Where a bubble of this wheel is up, once one is.
    Vec2 bubbleOf(std::string_view name) {
        // Looks before it steps, so no frame passes when a bubble is already up. Otherwise it
        // tries for up to 120 frames and then throws, which one test uses to show that a wheel has
        // none left.
        for (int frame = 0; frame < 120; ++frame, game.frames())
            for (PatlamaSec* bubble : scene().findAll<PatlamaSec>())
                if (bubble->up() && bubble->object().isWithin(game.object(name)))
                    return game.stagePoint(bubble->object());
        throw DriverError("no bubble came up");
    }

    void pop(std::string_view name, int count, float pause = 0.1f) {
        for (int tap = 0; tap < count; ++tap) {
            // The place is looked up again for each tap, because the bubble that was up may have
            // gone down since.
            game.tap(bubbleOf(name));
            game.wait(pause);
        }
    }

    Driver game;
};

TEST_F(PopitRace, OnePlayerWinsAtThreePopsASecond) {
    begin("1 player");
    // The four wheels hold 10 bubbles each, so the 40 pauses of 0.3 add up to 12 seconds, besides
    // any wait for a bubble to come up.
    for (const char* name : {"P1-0", "P1-1", "P1-2", "P1-3"})
        pop(name, bubblesPerWheel, 0.3f);
    EXPECT_TRUE(game.waitForText("You win!", 5.1f));
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(PopitRace, NoPopCountsAfterTheTimeOut) {
    begin("1 player");
    for (const char* name : {"P1-0", "P1-1", "P1-2"})
        pop(name, bubblesPerWheel);
    // Makes 3 times 10 and 9 more, 39 of 40, so the tap after the time-out would win if it
    // counted.
    pop("P1-3", bubblesPerWheel - 1);
    ASSERT_TRUE(game.waitForText("Time's up!", 20));
    pop("P1-3", 1);
    game.wait(6);
    EXPECT_TRUE(game.shows("You lose"));
    EXPECT_TRUE(game.shows("Time ran out: 39 of 40 bubbles popped"));
}

TEST_F(PopitRace, FourPlayersBubblesTakeAFullFinger) {
    begin("4 players");
    const Vec2 hub = game.stagePoint(game.object("Red wheel"));
    const Vec2 bubble = bubbleOf("Red wheel");
    // Moves the touch straight away from the hub, to the outer side of the bubble.
    game.tap(bubble + unit(bubble - hub) * 54.f);
    EXPECT_EQ(wheel("Red wheel").pops(), 1) << "a touch 54 from the centre still hits";
}

TEST_F(PopitRace, TheFirstToFiftyWinsForGood) {
    for (const auto& [players, winner, title] : {std::tuple{"2 players", "Blue wheel", "Blue wins!"},
                                                 {"3 players", "Yellow wheel", "Yellow wins!"},
                                                 {"4 players", "Green wheel", "Green wins!"}}) {
        begin(players);
        // Stays one short of 50, so that the race goes on. The tap after the winner's last pop
        // would complete this wheel too, but it must stay at 49.
        pop("Red wheel", 49);
        pop(winner, 50);
        pop("Red wheel", 1);
        EXPECT_EQ(wheel("Red wheel").pops(), 49);
        game.wait(5);
        // The winner's 50 pops at five to a bubble have used up 10 bubbles, so the search runs
        // through its frames and throws.
        EXPECT_THROW(bubbleOf(winner), DriverError) << "five pops use a bubble up";
        EXPECT_TRUE(scene().find<ui::ResultPanel>());
        EXPECT_TRUE(game.shows(title));
        EXPECT_FALSE(game.shows("Red wins!"));
        EXPECT_FALSE(game.sees("verdict")) << players << ": the card takes the place of every banner";
        // Behind the card no tag calls "Pop!" any more, and only the winner's keeps its brightness.
        EXPECT_FALSE(game.shows("Pop!")) << players;
        const std::vector<Drawing*> drawings = scene().findAll<Drawing>();
        // A tag that keeps full brightness is drawn in plain white, so exactly one may have that
        // colour.
        EXPECT_EQ(std::ranges::count_if(drawings,
                                        [](const Drawing* drawing) {
                                            return drawing->object().name == "name tag" &&
                                                   drawing->color == white;
                                        }),
                  1)
            << players;
        game.press("Play again");
        // The wheel is looked up anew, as the replay must start with all 50 pops still needed.
        EXPECT_EQ(wheel(winner).remaining(), 50);
    }
}

TEST_F(PopitRace, WheelsFinishedInOneFrameTieAndEveryPopOfThatFrameCounts) {
    begin("4 players");
    pop("Red wheel", 49);
    pop("Green wheel", 49);
    pop("Blue wheel", 20);
    int finger = 0;
    // The touches share a frame only if each wheel already has a bubble up, since the search steps
    // frames when it finds none. Red and Green then go from 49 to 50 together.
    for (const char* name : {"Red wheel", "Green wheel", "Blue wheel"})
        game.down(finger++, bubbleOf(name));
    game.frames();
    for (finger = 0; finger < 3; ++finger)
        game.up(finger);
    game.frames();
    EXPECT_EQ(std::ranges::count(game.captions(), "A tie!"), 2);
    ASSERT_TRUE(game.waitForText("Play again", 6));
    EXPECT_TRUE(game.shows("It's a draw!"));
    EXPECT_TRUE(game.shows("Red and Green tie on 50 pops, made in the same moment."));
    EXPECT_TRUE(game.shows("Bubbles left on each wheel"));
    for (const char* title : {"Red wins!", "Green wins!"})
        EXPECT_FALSE(game.shows(title));
    // Blue goes from 20 to 21 pops, which leaves 29 of 50.
    EXPECT_EQ(wheel("Blue wheel").remaining(), 29) << "Blue's pop in the frame of the finish counts";
    EXPECT_TRUE(game.shows("29"));
}

// Each row reads as its hub does: the pops that are still needed.
TEST_F(PopitRace, TheResultCountsWhatTheHubsShow) {
    // The 50 stands last in each list because reaching it ends the race, and pops on other wheels
    // after that would not count. The rows expected are 7 and 0, then 1, 5, 7 and 0.
    for (const auto& [players, pops] :
         {std::pair{"2 players", std::vector{43, 50}}, {"4 players", std::vector{49, 45, 43, 50}}}) {
        begin(players);
        const int count = static_cast<int>(pops.size());
        for (int player = 1; player <= count; ++player)
            pop(std::string(ui::playerName(player)) + " wheel", pops[player - 1]);
        ASSERT_TRUE(game.waitForText("Play again", 6));

        std::vector<std::string> texts;
        // Takes labels from the card alone, since the hubs behind it show numbers as well. They
        // are kept in the order found, in which a player's count follows the name.
        for (const Label* label : scene().findAll<Label>())
            if (label->object().isWithin(scene().find<ui::ResultPanel>()->object()))
                texts.push_back(label->text);
        for (int player = 1; player <= count; ++player) {
            const std::string name = ui::playerName(player);
            const auto row = std::ranges::find(texts, name);
            // Makes sure that a text follows the name before it is read; a failure here ends the
            // test.
            ASSERT_LT(row + 1, texts.end()) << name << " has no row";
            EXPECT_EQ(row[1], std::to_string(wheel(name + " wheel").remaining())) << name;
        }
        EXPECT_TRUE(game.shows(std::string(ui::playerName(count)) + " popped all 50 first."));
    }
}

} // namespace
} // namespace thistlecap::popit_race
