#include "board/snakes/board.h"
#include "board/snakes/controller.h"
#include "driver/driver.h"
#include "engine/audio/listener.h"

#include <gtest/gtest.h>

namespace thistlecap::snakes {
namespace {

/// Sixes keep the turn, and these meet the ladder at 36.
const std::vector<int> sixesTo63{6, 6, 6, 6, 6, 6, 6};

void play(Race& race, const std::vector<int>& rolls) {
    for (const int roll : rolls)
        race.play(roll);
}

TEST(SnakesRules, LaddersLiftSnakesDropAndTheLastBlockNeedsAnExactRoll) {
    Race race(2);
    play(race, sixesTo63);
    EXPECT_EQ(race.steps(Red), 63);
    play(race, {3, 1, 6}); // Up from 66 to 87, and on to the snake at 93.
    EXPECT_EQ(race.steps(Red), 37);

    Race other(2);
    play(other, sixesTo63);
    play(other, {3, 1, 5, 1, 5, 1, 6});
    EXPECT_EQ(other.steps(Red), 97);
    EXPECT_EQ(other.turn(), Red) << "a lost 6 still rolls again";
    other.play(3);
    EXPECT_TRUE(other.over());

    Race three(3);
    play(three, {5, 3, 4});
    EXPECT_EQ(three.standings(), (std::vector<Colour>{Red, Blue, Green})) << "the furthest on first";
}

class Snakes : public testing::Test {
protected:
    void begin(std::string_view players) {
        game.load("Main Menu");
        game.press(players);
        ASSERT_TRUE(game.waitForScene("Snake Ladder"));
    }

    const Race& race() { return game.the<SnakeLadderScript>().race(); }

    Driver game;
};

TEST_F(Snakes, EveryPlayerCountIsPlayedToARankingOfEveryColour) {
    for (const auto& [players, lastPlace] :
         {std::pair{"1 player", "2nd"}, {"2 players", "2nd"}, {"3 players", "3rd"}, {"4 players", "4th"}}) {
        begin(players);
        const Button& die = game.the<board::Die>().button;
        while (game.waitUntil([&] { return die.usable() || race().over(); }, 60) && !race().over()) {
            ASSERT_LT(race().steps(race().turn()), lastBlock);
            for (int colour = 0; colour < race().tokens(); ++colour) {
                const Vec2 place = game.object(nameOf(colour)).position();
                ASSERT_LT(distance(place, blockPlace(race().steps(colour))), 10);
            }
            game.tap(die);
        }
        EXPECT_TRUE(game.waitForText(lastPlace)) << players;
        const Colour winner = race().playersRank().front();
        if (std::string_view(players) == "1 player") {
            EXPECT_TRUE(game.shows(winner == Red ? "You win!" : "You lose"));
        } else {
            // Each side goes by the name that its card gives it.
            EXPECT_TRUE(game.shows(std::string(labelOf(winner)) + " wins!")) << players;
            // It says why it ended: who reached the last block, and in what order.
            const std::string why = std::string(labelOf(winner)) + " reached 100 first" +
                                    (race().tokens() == 2 ? "." : ", then ");
            EXPECT_TRUE(std::ranges::any_of(game.captions(), [&](const std::string& caption) {
                return caption.starts_with(why);
            })) << players;
            for (int colour = 0; colour < race().tokens(); ++colour) {
                EXPECT_TRUE(game.shows(labelOf(colour))) << players << ": a row for each colour";
                EXPECT_FALSE(game.shows(nameOf(colour))) << players;
            }
        }
        EXPECT_FALSE(game.sees("turn")) << players;
        for (const ui::ScoreChip* card : scene().findAll<ui::ScoreChip>())
            EXPECT_NE(card->turn, ui::ScoreChip::Turn::Mine) << players << ": no turn is lit once it is over";
        game.press("Menu");
        EXPECT_TRUE(game.waitForScene("Main Menu"));
    }
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(Snakes, PressesWhileARollResolvesAreIgnored) {
    begin("2 players");
    rng().script({3, 5});
    for (int press = 0; press < 15; ++press) {
        game.tap("die");
        game.wait(0.05f);
    }
    game.wait(3);
    EXPECT_EQ(race().steps(Red), 3);
    EXPECT_EQ(race().steps(Green), 0);
}

TEST_F(Snakes, TheComputerRollsOnBehindTheExitQuestion) {
    begin("1 player");
    rng().script({1, 4});
    game.press("die");
    game.press("home");
    game.wait(6);
    EXPECT_EQ(race().steps(Green), 4);
    game.press("Yes");
    EXPECT_TRUE(game.waitForScene("Main Menu"));
}

TEST_F(Snakes, MutingEndsWithTheGameAndTheBackKeyQuits) {
    game.load("Main Menu");
    game.press("Mute");
    EXPECT_EQ(listener().volume, 0);
    game.press("back");
    EXPECT_EQ(listener().volume, 1);
    game.load("Main Menu");
    game.key("Escape");
    EXPECT_TRUE(game.hasQuit());
}

} // namespace
} // namespace thistlecap::snakes
