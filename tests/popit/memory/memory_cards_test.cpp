/*
 * Plays the card game by tapping cards chosen by value, then checks turns, scores and the result.
 * The helpers find pairs in rising order of value and keep the two highest for deliberate misses,
 * so a test can steer which player scores how much. The solo tests place the last pair before, at
 * and after the time-out to see which of the two ends wins.
 */
#include "driver/driver.h"
#include "popit/memory/keys.h"
#include "popit/memory/manager.h"

#include <gtest/gtest.h>

namespace thistlecap::memory_cards {
namespace {

class MemoryCards : public testing::Test {
protected:
    void begin(std::string_view players) {
        game.load("MemoryCardsMenu");
        game.press(players);
        game.wait(1);
    }

    /// The first or the second card of a value.
    Card& card(int value, int copy = 0) {
        std::vector<Card*> cards = scene().findAll<Card>();
        std::erase_if(cards, [value](Card* card) { return card->cardValue() != value; });
        // Asking for a copy that does not exist throws instead of reading past the end.
        return *cards.at(copy);
    }

    void findPairs(int count) {
        // The next value lives in the fixture, so successive calls go on where the last one
        // stopped. After 6 pairs, a call for 7 takes the values 7 to 13. A test that starts a new
        // game must set it back to 1.
        for (int found = 0; found < count; ++found, ++nextValue) {
            game.tap(card(nextValue));
            game.tap(card(nextValue, 1));
        }
    }

    // Taps the first cards of values 13 and 12, so both pairs must still be unfound.
    void miss() {
        game.tap(card(pairCount));
        game.tap(card(pairCount - 1));
    }

    Driver game;
    int nextValue = 1;
};

TEST_F(MemoryCards, APairKeepsTheTurnAMissPassesItAndOnlyASingleTopScoreWins) {
    using Pairs = std::vector<int>;
    for (const auto& [players, pairs, title, detail] :
         {std::tuple{"2 players", Pairs{6, 7}, "Blue wins!", "Blue found the most pairs."},
          {"3 players", {1, 6, 6}, "It's a draw!", "Blue and Yellow tie on 6 pairs"},
          {"4 players", {5, 4, 2, 2}, "Red wins!", "Red found the most pairs."}}) {
        begin(players);
        nextValue = 1;
        // One miss per player passes the turn all the way round, so the first player is on turn
        // again when the scoring starts.
        for (std::size_t fullRound = 0; fullRound < pairs.size(); ++fullRound)
            miss();
        for (const int count : pairs) {
            findPairs(count);
            // Passes the turn while values 12 and 13 are still unfound. For 5, 4, 2 and 2 pairs
            // the next value is 6, 10, 12 and then 14, so the last player is not followed by a
            // miss.
            if (nextValue < pairCount)
                miss();
        }
        EXPECT_EQ(game.the<GameManagerS2S>().scores(), pairs);
        EXPECT_TRUE(game.waitForText(title, 0.2f)) << players;
        EXPECT_TRUE(game.shows(detail)) << players;
        EXPECT_TRUE(game.shows("Pairs found")) << players;
        for (const ui::ScoreChip* chip : scene().findAll<ui::ScoreChip>())
            EXPECT_EQ(chip->turn, ui::ScoreChip::Turn::None) << players << ": it is no one's turn";
    }
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(MemoryCards, OnePlayerWinsThreeSecondsAfterTheLastPairAndLosesByIdling) {
    begin("1 player");
    game.wait(59);
    findPairs(pairCount);
    // The win has to show between 2.9 and 3.1 seconds after the last pair.
    EXPECT_FALSE(game.waitForText("You win!", 2.9f));
    EXPECT_TRUE(game.waitForText("You win!", 0.2f));
    EXPECT_EQ(store().getInt(shineKey), 1);

    game.press("Play again");
    EXPECT_FALSE(game.waitForText("You lose", 64.7f));
    EXPECT_TRUE(game.waitForText("You lose", 0.3f));
    EXPECT_EQ(game.timesPlayed("common/thud"), 6);
    EXPECT_EQ(store().getInt(shineKey), 0);
}

TEST_F(MemoryCards, TheLastPairAfterTheTimeOutStillLoses) {
    begin("1 player");
    game.wait(61.2f);
    findPairs(pairCount);
    EXPECT_TRUE(game.waitForText("You lose", 0.2f));
    // Waits longer than the 3 seconds a win takes to show, so a late win would be caught.
    EXPECT_FALSE(game.waitForText("You win!", 4));
    EXPECT_EQ(game.timesPlayed("common/lose"), 1);
    EXPECT_TRUE(game.shows("Time ran out: 0 of 13 pairs")) << "none was found in time";
}

TEST_F(MemoryCards, ALastPairBeforeTheClocksLastFrameWinsAndOneInItLoses) {
    // The finger lifts off the last card this many frames before the time-out, or in its very frame, in which
    // the clock has already run out.
    for (const int framesEarly : {0, 1, 5}) {
        begin("1 player");
        nextValue = 1;
        findPairs(pairCount - 1);
        // Opened well ahead, so that a single tap is left to time.
        game.tap(card(pairCount));
        const party::CountdownClock& clock = game.the<party::CountdownClock>();
        // The two extra frames are those of the touch and the lift below. For 5 frames early it
        // stops at 7/60 of a second, and the lift leaves 5/60; for 0 it stops at 2/60 and the
        // clock reaches 0. The small addition absorbs rounding.
        ASSERT_TRUE(game.waitUntil(
            [&] { return clock.secondsLeft() <= static_cast<float>(framesEarly + 2) / 60 + 1e-4f; }, 62));
        game.down(0, card(pairCount, 1));
        game.frames();
        game.up(0);
        game.frames();
        EXPECT_EQ(clock.secondsLeft() == 0, framesEarly == 0) << framesEarly;
        const bool inTime = framesEarly > 0;
        EXPECT_TRUE(game.waitForText(inTime ? "You win!" : "You lose", 4.2f)) << framesEarly;
        EXPECT_FALSE(game.shows(inTime ? "You lose" : "You win!")) << framesEarly;
        if (!inTime) {
            EXPECT_TRUE(game.shows("Time ran out: 12 of 13 pairs"));
        }
        EXPECT_EQ(game.timesPlayed("common/thud"), 0) << framesEarly;
    }
}

TEST_F(MemoryCards, MissedCardsShowForASecondAndALoneCardCanBeTurnedBack) {
    begin("2 players");
    miss();
    EXPECT_TRUE(game.shows("Steps Used: 1"));
    EXPECT_TRUE(card(pairCount - 1).showsFace());
    // Reopens one of the two missed cards while both still show. When the second is over, the
    // other turns back but this one stays open, as the first card of a new try.
    game.tap(card(pairCount));
    game.wait(1.1f);
    EXPECT_FALSE(card(pairCount - 1).showsFace());
    EXPECT_TRUE(card(pairCount).showsFace());
    game.tap(card(pairCount));
    EXPECT_FALSE(card(pairCount).showsFace());
}

TEST_F(MemoryCards, ThreeFingersOpenOnlyTwoCards) {
    begin("2 players");
    for (int finger : {1, 2, 3})
        game.down(finger, card(finger));
    game.frames();
    for (int finger : {1, 2, 3})
        game.up(finger);
    game.frames();
    // Counts the open cards without fixing which two they are. The three values differ, so the two
    // make a miss and the turn passes to player 2.
    EXPECT_EQ(card(1).showsFace() + card(2).showsFace() + card(3).showsFace(), 2);
    EXPECT_EQ(game.the<GameManagerS2S>().playerOnTurn(), 2);
}

} // namespace
} // namespace thistlecap::memory_cards
