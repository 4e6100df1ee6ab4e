/*
 * Checks the race rules on scripted rolls, then plays the scenes from the menu to the ranking. The
 * game tests compare three views that must agree: the race's own steps, the tokens on the board
 * and the names shown on cards, over the die and in the result. Where a test needs certain rolls
 * it scripts the random numbers first. The last tests press buttons at awkward moments and leave
 * the game.
 */
#include "board/snakes/board.h"
#include "board/snakes/controller.h"
#include "driver/driver.h"
#include "engine/audio/listener.h"
#include "ui/result_panel.h"

#include <gtest/gtest.h>

#include <set>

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
    // Green never gets a turn here. The sixth 6 reaches 36, whose ladder leads to 57, and the
    // seventh goes on to 63.
    play(race, sixesTo63);
    EXPECT_EQ(race.steps(Red), 63);
    play(race, {3, 1, 6}); // Up from 66 to 87, and on to the snake at 93.
    EXPECT_EQ(race.steps(Red), 37);

    Race other(2);
    play(other, sixesTo63);
    // The 1s are Green's. Red climbs from 66 to 87, then goes to 92 and 97. The final 6 would pass
    // 100, so Red stays put but keeps the turn, and an exact 3 then finishes the race.
    play(other, {3, 1, 5, 1, 5, 1, 6});
    EXPECT_EQ(other.steps(Red), 97);
    EXPECT_EQ(other.turn(), Red) << "a lost 6 still rolls again";
    other.play(3);
    EXPECT_TRUE(other.over());

    Race three(3);
    play(three, {5, 3, 4});
    EXPECT_EQ(three.standings(), (std::vector<Colour>{Red, Blue, Green})) << "the furthest on first";
}

/// The names on the colours' cards beside the board, in the order of play.
std::vector<std::string> cardNames() {
    std::vector<std::string> names;
    for (const Label* label : scene().findAll<Label>())
        if (label->object().parent()->name == "card")
            names.push_back(label->text);
    return names;
}

/// The names in the rows of the result.
std::set<std::string> rowNames(const std::vector<std::string>& candidates) {
    // Only the names asked for are kept, so places, buttons and headlines in the panel drop out. A
    // set is enough because the rows follow the ranking, which differs from game to game.
    std::set<std::string> names;
    for (const Label* label : scene().findAll<Label>())
        if (label->object().visible() && label->object().getInParents<ui::ResultPanel>() &&
            std::ranges::find(candidates, label->text) != candidates.end())
            names.insert(label->text);
    return names;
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
    // Every name that the label over the die gives the player to roll.
    std::set<std::string> turnNames;
    // The name is read after every frame, because the computer rolls without a press and a check
    // made only before each tap would miss its turn.
    game.afterFrame.add([&] {
        if (game.sees("turn"))
            turnNames.insert(game.object("turn").get<ui::ScoreChip>()->label().text);
    });
    for (const auto& [players, names, lastPlace] :
         {std::tuple{"1 player", std::vector<std::string>{"You", "CPU"}, "2nd"},
          {"2 players", {"P1", "P2"}, "2nd"},
          {"3 players", {"P1", "P2", "P3"}, "3rd"},
          {"4 players", {"P1", "P2", "P3", "P4"}, "4th"}}) {
        begin(players);
        // One name for each side, the same on its card, over the die and in the result.
        EXPECT_EQ(cardNames(), names) << players;
        // Names left from the previous number of players would otherwise spoil the comparison at
        // the end of this one.
        turnNames.clear();
        if (names.front() == "You")
            rng().script({1, 6}); // The computer rolls a 6, and so is named over the die.
        const Button& die = game.the<board::Die>().button;
        // The wait ends when the die can be pressed or the race is over, and the second test then
        // tells which. The computer's turns pass inside the wait, so the loop body runs only when
        // a person is to roll.
        while (game.waitUntil([&] { return die.usable() || race().over(); }, 60) && !race().over()) {
            ASSERT_LT(race().steps(race().turn()), lastBlock);
            for (int colour = 0; colour < race().tokens(); ++colour) {
                // By the time the die can be pressed, each token must have arrived at its block,
                // with 10 units of leeway.
                const Vec2 place = game.object(nameOf(colour)).position();
                ASSERT_LT(distance(place, blockPlace(race().steps(colour))), 10);
            }
            // A colour's value doubles as its index in the names, here and for the winner below.
            ASSERT_EQ(game.object("turn").get<ui::ScoreChip>()->label().text, names[race().turn()])
                << players;
            game.tap(die);
        }
        EXPECT_TRUE(game.waitForText(lastPlace)) << players;
        EXPECT_EQ(turnNames, std::set(names.begin(), names.end())) << players;
        EXPECT_EQ(rowNames(names), std::set(names.begin(), names.end()))
            << players << ": a row for each side";
        const Colour winner = race().playersRank().front();
        if (std::string_view(players) == "1 player") {
            EXPECT_TRUE(game.shows(winner == Red ? "You win!" : "You lose"));
        } else {
            EXPECT_TRUE(game.shows(names[winner] + " wins!")) << players;
            // It says why it ended: who reached the last block, and in what order.
            const std::string why =
                names[winner] + " reached 100 first" + (race().tokens() == 2 ? "." : ", then ");
            // Only the start of the caption is compared. With two sides it is a full sentence,
            // such as "P2 reached 100 first."; with more, the order of the others follows "then"
            // and changes with each game.
            EXPECT_TRUE(std::ranges::any_of(game.captions(), [&](const std::string& caption) {
                return caption.starts_with(why);
            })) << players;
            // The tokens' object names are for looking them up and must not turn up as text on the
            // screen.
            for (int colour = 0; colour < race().tokens(); ++colour)
                EXPECT_FALSE(game.shows(nameOf(colour))) << players;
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
    // The presses are 0.05 seconds apart, so they fall within the first roll and its move. If a
    // second one counted, Green would take the scripted 5 and leave 0.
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
    // The question opens while the player's roll of 1 is still resolving. The computer's 4 must
    // nevertheless be rolled and played before the answer is given.
    game.press("home");
    game.wait(6);
    EXPECT_EQ(race().steps(Green), 4);
    game.press("Yes");
    EXPECT_TRUE(game.waitForScene("Main Menu"));
}

TEST_F(Snakes, MutingEndsWithTheGameAndTheBackKeyQuits) {
    game.load("Main Menu");
    game.press("Mute");
    // The listener is shared by the whole program, so muting has to be undone on the way out.
    EXPECT_EQ(listener().volume, 0);
    game.press("back");
    EXPECT_EQ(listener().volume, 1);
    game.load("Main Menu");
    game.key("Escape");
    EXPECT_TRUE(game.hasQuit());
}

} // namespace
} // namespace thistlecap::snakes
