/*
 * Plays the bubble boards through the driver as players would: it picks a player count in the
 * menu, rolls, taps bubbles and checks pops, texts and sounds. A roll has to land before taps
 * count, so the helpers alternate rolling and tapping and look up boards and bubbles afresh at
 * each call. The tests then place taps and rolls around the two ends of a game, a cleared board
 * and the time-out, where a frame more or less decides the result.
 */
#include "driver/driver.h"
#include "party/clock/clock.h"
#include "popit/dice/board.h"
#include "ui/result_panel.h"

#include <gtest/gtest.h>

namespace thistlecap::popit_dice {
namespace {

class PopitDice : public testing::Test {
protected:
    void begin(std::string_view players) {
        game.load("PopitDiceMenu");
        game.press(players);
    }

    PopitObje& board(int player) const {
        return *game.object("board " + std::to_string(player)).get<PopitObje>();
    }

    /// The face that the die in a player's cup shows, or 0 while the cup shows no die.
    int faceShown(int player) const {
        const Object& cup = *game.object("board " + std::to_string(player)).findChild("cup");
        return cup.findChild("die")->shown() ? cup.get<ZarKodu>()->pips() : 0;
    }

    // Waits half a second so that the die has landed on return. Tests that need a die still in the
    // air press the button themselves instead.
    void roll(int player, int pips = 0) {
        // The scripted number is one below the face, so a 3 is scripted as 2. With the default 0
        // nothing is scripted and the face is left to chance.
        if (pips > 0)
            rng().script({static_cast<float>(pips - 1)});
        game.press("roll " + std::to_string(player));
        game.wait(0.5f);
    }

    // Lists the places in child order as of this call. The list is empty once all bubbles are
    // popped, so callers that take the front need one still up.
    std::vector<Vec2> bubblesUp(int player) const {
        std::vector<Vec2> places;
        for (Object* child : board(player).sheet.object().children())
            if (const auto* face = child->get<popit::BubbleFace>(); face && !face->sunk())
                places.push_back(game.stagePoint(*child));
        return places;
    }

    /// Rolls and pops at a steady pace until the board has this many pops.
    void playTo(int player, int pops, float pause = 0) {
        // Rolls only when no roll is open, so the last roll may be left partly used on return;
        // callers that tap next check for that. With a pause of 0.5, a roll takes 1 second in all
        // and each pop 0.5.
        while (board(player).pops() < pops) {
            if (board(player).zaratti())
                game.tap(bubblesUp(player).front());
            else
                roll(player);
            game.wait(pause);
        }
    }

    Driver game;
};

TEST(PopitDiceDesigns, AllHaveTheSameNumberOfBubbles) {
    for (int design = 0; design < designCount; ++design)
        EXPECT_EQ(std::ssize(spotsOf(design)), bubblesPerBoard) << design;
}

TEST_F(PopitDice, ARollAllowsAsManyPopsAsItShows) {
    begin("2 players");
    roll(1, 3);
    // Four taps meet a roll of 3: the two pop sounds and the one low pop make up the 3 counted
    // pops, and the tap left over is denied.
    for (int tap = 0; tap < 4; ++tap)
        game.tap(bubblesUp(1).front());
    EXPECT_TRUE(game.shows("3 / 24"));
    EXPECT_EQ(game.timesPlayed("popit/pop"), 2);
    EXPECT_EQ(game.timesPlayed("common/pop-low"), 1);
    EXPECT_EQ(game.timesPlayed("common/denied"), 1);

    roll(1, 1);
    EXPECT_TRUE(game.sees("die hint"));
    // No frame passes between the two touches, so one frame sees both. Although the roll was 1,
    // the count goes from 3 to 5.
    game.down(0, bubblesUp(1)[0]);
    game.down(1, bubblesUp(1)[1]);
    game.frames(2);
    EXPECT_EQ(board(1).pops(), 5) << "two fingers in one frame both count";
    EXPECT_FALSE(board(1).zaratti());
}

TEST_F(PopitDice, FourPlayersBubblesTakeAFingerWiderThanTheirSpacingAndPassItOnOncePopped) {
    begin("4 players");
    roll(1, 6);
    const std::vector<Vec2> places = bubblesUp(1);
    // The leftmost bubble has no neighbour further left, so a touch 52 to its left can hit no
    // other. The places are taken before the first pop because a sunk bubble is no longer listed.
    const Vec2 outermost = *std::ranges::min_element(places, {}, &Vec2::x);
    game.tap(outermost - Vec2(52, 0));
    EXPECT_EQ(board(1).pops(), 1) << "a touch 52 from the centre still hits";
    game.tap(outermost + Vec2(40, 0));
    EXPECT_EQ(board(1).pops(), 2) << "a popped bubble lets its neighbour take a touch near their border";
}

TEST_F(PopitDice, OnePlayerWinsAtTwoTapsASecondAndCannotPlayOnAfterTheTimeOut) {
    begin("1 player");
    playTo(1, bubblesPerBoard, 0.5f);
    EXPECT_TRUE(game.waitForText("You win!", 3));

    game.press("Play again");
    playTo(1, bubblesPerBoard - 1);
    // Stops just short of the time-out, so the roll below starts in time but would land too late.
    // The tap after it must leave the count at 23.
    ASSERT_TRUE(game.waitUntil([] { return gameTime().sinceLoad > 31.8; }, 32));
    board(1).ZarAtti();
    game.wait(1);
    game.tap(bubblesUp(1).front());
    game.wait(4);
    EXPECT_TRUE(game.shows("You lose"));
    EXPECT_TRUE(game.shows("Time ran out: 23 of 24 bubbles popped"));
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(PopitDice, ARollInTheAirAtTheTimeOutNeverLands) {
    begin("1 player");
    roll(1, 3);
    for (int tap = 0; tap < 3; ++tap)
        game.tap(bubblesUp(1).front());
    ASSERT_TRUE(game.waitUntil([] { return gameTime().sinceLoad > 31.8; }, 32));
    // Scripts a 6, which differs from the 3 already shown, so a die that landed after all would be
    // noticed.
    rng().script({5});
    game.press("roll 1");
    game.wait(1);
    ASSERT_TRUE(party::gameIsFinished(party::timerControl3));
    EXPECT_EQ(faceShown(1), 3) << "the die keeps the face of the last roll that counted";
}

TEST_F(PopitDice, TheFirstClearedBoardStopsEvenADieInTheAir) {
    for (const auto& [players, winner, title] : {std::tuple{"2 players", 2, "Blue wins!"},
                                                 {"3 players", 3, "Yellow wins!"},
                                                 {"4 players", 4, "Green wins!"}}) {
        begin(players);
        playTo(winner, bubblesPerBoard - 1);
        // The winner needs an open roll for the last bubble, and the one before may be used up
        // exactly.
        if (!board(winner).zaratti())
            roll(winner);
        // Pressed without the wait in the roll helper, so this die is still in the air when the
        // winner's tap ends the game.
        game.press("roll 1");
        game.tap(bubblesUp(winner).front());
        game.wait(1);
        game.tap(bubblesUp(1).front());
        EXPECT_EQ(board(1).pops(), 0);
        EXPECT_EQ(faceShown(1), 0) << "a first roll that never landed shows no face";
        game.wait(1.5f);
        EXPECT_TRUE(scene().find<ui::ResultPanel>());
        EXPECT_TRUE(game.shows(title));
        EXPECT_TRUE(game.shows(std::string(ui::playerName(winner)) + " cleared their board first."));
        EXPECT_TRUE(game.shows("Bubbles popped on each board"));
        EXPECT_FALSE(game.sees("verdict")) << players << ": the card takes the place of every banner";
    }
    // The count runs on across the three games, one win sound for each.
    EXPECT_EQ(game.timesPlayed("common/win"), 3);
}

TEST_F(PopitDice, BoardsClearedInOneFrameTieAndEveryPopOfThatFrameCounts) {
    struct Finish {
        const char* players;
        std::vector<int> lastPop; // Boards one bubble short, which are cleared in the one frame.
        int alsoPopped;           // A board that pops a bubble in that frame, or 0.
        const char* tie;
    };
    for (const auto& [players, lastPop, alsoPopped, tie] :
         {Finish{"2 players", {1, 2}, 0, "Both tie"}, Finish{"4 players", {1, 3}, 2, "Red and Yellow tie"}}) {
        begin(players);
        std::vector<int> fingers = lastPop;
        for (const int player : lastPop)
            playTo(player, bubblesPerBoard - 1);
        if (alsoPopped) {
            playTo(alsoPopped, 5);
            fingers.push_back(alsoPopped);
        }
        // Rolling waits, so it has to be done for all boards before the first finger goes down;
        // otherwise the touches would not share a frame.
        for (const int player : fingers)
            if (!board(player).zaratti())
                roll(player);
        for (std::size_t finger = 0; finger < fingers.size(); ++finger)
            game.down(static_cast<int>(finger), bubblesUp(fingers[finger]).front());
        game.frames();
        for (std::size_t finger = 0; finger < fingers.size(); ++finger)
            game.up(static_cast<int>(finger));
        game.frames();
        EXPECT_TRUE(game.sees("A tie!")) << tie;
        game.wait(2);

        EXPECT_TRUE(scene().find<ui::ResultPanel>()) << tie;
        EXPECT_TRUE(game.shows("It's a draw!")) << tie;
        EXPECT_TRUE(game.shows(std::string(tie) + " on 24 bubbles, cleared at once."));
        EXPECT_TRUE(game.shows("Bubbles popped on each board"));
        for (int player = 1; player <= 4; ++player)
            EXPECT_FALSE(game.shows(std::string(ui::playerName(player)) + " wins!")) << tie;
        EXPECT_FALSE(game.sees("verdict")) << tie;
    }
    // Reads the scene of the last round, the one with four players: 5 pops from before and 1 in
    // the shared frame.
    EXPECT_EQ(board(2).pops(), 6) << "Blue's pop in the frame of the finish counts";
    EXPECT_TRUE(game.shows("6"));
}

} // namespace
} // namespace thistlecap::popit_dice
