/*
 * Drags toys into the players' trays, with several fingers where needed, and checks scores,
 * results and where the toys come to rest. Two toys with the same pair number score a pair, while
 * a wrong one is thrown back into the box. The helpers find a toy by its pair number among those
 * lying free, so asking twice for a number gives first one toy and then its partner. Most checks
 * depend on timing, so helpers differ in whether they let go and how long they wait.
 */
#include "driver/driver.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "popit/match-pairs/tray.h"

#include <gtest/gtest.h>

namespace thistlecap::match_pairs {
namespace {

class MatchPairs : public testing::Test {
protected:
    void begin(std::string_view players) {
        game.load("MatchPairsMenu");
        game.press(players);
        game.wait(2.4f);
    }

    P1MatchId& tray(int player) {
        return *game.object("P" + std::to_string(player) + "Match").get<P1MatchId>();
    }

    /// A loose toy of a pair.
    TouchCont& toy(int pairId) {
        // Toys that are held or already in a tray are passed over. Once one toy of a pair is
        // taken, the same number therefore yields the other, and it throws when neither is free.
        for (TouchCont* toy : scene().findAll<TouchCont>())
            if (toy->ObjeId == pairId && toy->loose() && !toy->held())
                return *toy;
        throw DriverError("no such toy");
    }

    // Leaves the finger down, so the caller must move it and lift it later.
    TouchCont& grab(int finger, int pairId) {
        TouchCont& grabbed = toy(pairId);
        game.down(finger, grabbed);
        game.frames(2);
        return grabbed;
    }

    TouchCont& bring(int pairId, const Target& to) {
        TouchCont& brought = toy(pairId);
        game.drag(brought, to, 0.4f);
        game.frames(2);
        return brought;
    }

    /// Brings the partner last, and returns as it arrives.
    void makePair(int player, int pairId) {
        // Pairs are made one after another in loops, so this pause keeps a tray's next toy apart
        // from the pair before it.
        game.wait(1.4f);
        bring(pairId, tray(player));
        game.wait(0.8f);
        grab(0, pairId);
        game.move(0, tray(player));
        game.frames(2);
        game.up(0);
    }

    static bool liesInTheBox(const TouchCont& toy) {
        const Vec3 place = toy.object().position();
        // The toy's centre must be inside the box's outline, above the floor and no more than 0.5
        // above the height at which toys are dragged.
        return toy.loose() && Rect{.size = {10.2f, 9.8f}}.contains({place.x, place.z}) &&
               place.y > floorHeight && place.y < dragHeight + 0.5f;
    }

    Driver game;
};

TEST_F(MatchPairs, OnePlayerWinsWithSixPairsAndLosesByIdling) {
    begin("1 player");
    for (int pair = 1; pair <= pairsToWin; ++pair)
        makePair(1, pair);
    // Together the two waits pin the result to between 3.7 and 3.95 seconds after the sixth pair
    // arrives.
    EXPECT_FALSE(game.waitForText("You win!", 3.7f));
    EXPECT_TRUE(game.waitForText("You win!", 0.25f));
    game.wait(3.8f);
    EXPECT_EQ(gameTime().scale, 0);

    game.press("Play again");
    EXPECT_TRUE(game.waitForText("You lose", 32.2f));
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(MatchPairs, TheFirstFullTrayWinsAndEverySeatReadsWhyEvenWhenALaterOneFillsToo) {
    for (const auto& [players, winner, title, why, laterFills] :
         {std::tuple{"2 players", 2, "Blue wins!", "Blue found all 6 pairs first.", false},
          {"3 players", 3, "Yellow wins!", "Yellow found all 6 pairs first.", true},
          {"4 players", 4, "Green wins!", "Green found all 6 pairs first.", true}}) {
        begin(players);
        for (int pair = 1; pair < pairsToWin; ++pair) {
            makePair(winner, pair);
            // With 6 pairs to win, the winner gets numbers 1 to 5 and the first tray 7 to 11, so
            // the two never need the same toys.
            makePair(1, pairsToWin + pair);
        }
        game.wait(1.4f);
        if (laterFills) {
            // Prepares pair 12 for the first tray: one toy waits in it and finger 1 holds the
            // partner. The winner's sixth pair then goes in first, and the held toy fills the
            // first tray just after, which must not change the title.
            bring(2 * pairsToWin, tray(1));
            grab(1, 2 * pairsToWin);
        }
        makePair(winner, pairsToWin);
        if (laterFills) {
            game.move(1, tray(1));
            game.wait(0.5f);
            game.up(1);
        }
        EXPECT_EQ(tray(1).scoresayi(), laterFills ? pairsToWin : pairsToWin - 1);
        EXPECT_TRUE(game.waitForText(title, 4)) << players;
        // The trays sit at the left and right edges, and each edge reads it beside its own headline.
        EXPECT_EQ(std::ranges::count(game.captions(), why), 2) << players;
        EXPECT_EQ(std::ranges::count(game.captions(), "Pairs found"), 1)
            << players << ": it heads the rows alone";
    }
}

TEST_F(MatchPairs, TwoWrongToysAndATakeBackAtOnceLeaveTheTrayEmptyAndWorking) {
    begin("2 players");
    TouchCont& first = bring(1, tray(1));
    game.wait(0.5f);
    // The braces evaluate from left to right, so finger 1 takes its toy before finger 2.
    const std::array toys{&first, &grab(1, 2), &grab(2, 3)};
    for (const int finger : {1, 2})
        game.move(finger, tray(1));
    game.frames(4);
    EXPECT_EQ(game.timesPlayed("common/wrong"), 2);
    for (const int finger : {1, 2})
        game.up(finger);
    // Takes back the first toy while the two wrong ones are still on their way out. The pair made
    // further down shows that the tray still works.
    game.tap(first);
    game.wait(3);
    // The tray gives the number of the toy waiting in it, and 0 when it is empty.
    EXPECT_EQ(tray(1).objectid(), 0);
    for (const TouchCont* toy : toys)
        EXPECT_TRUE(liesInTheBox(*toy));

    makePair(1, 8);
    game.wait(0.4f);
    EXPECT_EQ(tray(1).scoresayi(), 1);
}

TEST_F(MatchPairs, AToyCannotBeTakenBackTooSoonOrOutOfAPair) {
    begin("2 players");
    TouchCont& first = grab(0, 1);
    game.move(0, tray(1));
    game.frames(3);
    game.up(0);
    // Comes right after the toy arrived, so it is refused and the tray still holds number 1.
    game.tap(first);
    EXPECT_EQ(tray(1).objectid(), 1);
    grab(1, 1);
    game.move(1, tray(1));
    game.wait(0.5f);
    game.tap(first);
    game.wait(1);
    EXPECT_EQ(tray(1).scoresayi(), 1);
    EXPECT_EQ(scene().findAll<TouchCont>().size(), 26u);
}

TEST_F(MatchPairs, ACancelledTouchLetsGoAndNoToyStaysOutsideTheBox) {
    begin("4 players");
    TouchCont& cancelled = grab(0, 1);
    // Ends the touch without a lift. The driver's own finger is lifted afterwards, so that it is
    // free for the drags below.
    input().cancelAll();
    game.frames(2);
    EXPECT_FALSE(cancelled.held());
    game.up(0);

    int pair = 2;
    // Each drop uses a new pair number, 2 to 6, so no toy is dropped twice.
    for (const Vec2 place : {Vec2(700, 0), Vec2(955, 0), Vec2(0, 535), Vec2(200, -495), Vec2(-530, 0)})
        bring(pair++, place);
    game.wait(3);
    for (const TouchCont* toy : scene().findAll<TouchCont>())
        EXPECT_TRUE(liesInTheBox(*toy)) << toy->object().name;
    EXPECT_TRUE(physics().strays().empty());
}

} // namespace
} // namespace thistlecap::match_pairs
