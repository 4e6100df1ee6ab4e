/*
 * Covers the sowing and capture rules, the computer's choice of pit, the saved settings and whole
 * games played through the scenes. Slot 7 is Player 1's store and slot 0 is Player 2's, with pits
 * 1 to 6 and 8 to 13 between them. The fixture taps its way through the menu, reads the counts off
 * the board and steers by the manager's turn and state. The longer tests end by checking the
 * result or where the stones came to rest.
 */
#include "board/mancala/game_manager.h"
#include "board/mancala/shape.h"
#include "driver/driver.h"
#include "engine/render/label.h"
#include "engine/scene/game_time.h"
#include "engine/store/store.h"
#include "ui/readouts.h"
#include "ui/result_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace thistlecap::mancala {
namespace {

using Pits = std::vector<int>;
using State = GameManager::GameState;

TEST(MancalaRules, SowingSkipsOnlyTheOpponentsStore) {
    // Thirteen stones from pit 6 pass over slot 0 and end back in pit 6. In the next case Player 2
    // sows from pit 13, so slot 0 gets a stone and slot 7 is passed over.
    EXPECT_EQ(sowing(6, 13), (Pits{7, 8, 9, 10, 11, 12, 13, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(sowing(13, 8), (Pits{0, 1, 2, 3, 4, 5, 6, 8}));
}

TEST(MancalaRules, ACaptureNeedsALoneStoneInAnOwnPitAndStonesOpposite) {
    // The pit opposite slot s is 14 - s. Slot 1 holds one stone and faces one in slot 13, so it
    // qualifies. Slot 2 faces an empty pit 12, slot 3 holds two stones, slots 0 and 7 are stores,
    // and slot 13 belongs to the other player.
    const Counts counts{1, 1, 1, 2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 1};
    for (int slot = 0; slot < slotCount; ++slot)
        EXPECT_EQ(offersCapture(counts, Turn::PLAYER_1, slot), slot == 1) << slot;
}

TEST(MancalaComputer, EachLevelNarrowsTheChoice) {
    const Counts opening{0, 4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4};
    EXPECT_EQ(candidatePits(opening, AILevel::EASY), (Pits{8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(candidatePits(opening, AILevel::NORMAL), (Pits{10, 9}));
    // Four stones from pit 10 go to 11, 12, 13 and 0, so the last one reaches the computer's own
    // store.
    EXPECT_EQ(candidatePits(opening, AILevel::HARD), Pits{10});
    // The single stone in pit 8 would land in the empty pit 9, opposite the three stones in pit 5.
    // Five stones from pit 12 end in pit 3 and win neither a capture nor an extra move.
    const Counts capture{0, 0, 0, 0, 0, 3, 0, 0, 1, 0, 0, 0, 5, 0};
    EXPECT_EQ(candidatePits(capture, AILevel::HARD), Pits{8});
}

class Mancala : public testing::Test {
protected:
    void begin(const std::vector<const char*>& taps) {
        game.load(menuScene);
        for (const char* tap : taps) {
            game.wait(0.5f);
            game.press(tap);
        }
        ASSERT_TRUE(game.waitForScene(playScene));
    }

    Counts counts() { return game.the<Board>().counts(); }
    GameManager& manager() { return game.the<GameManager>(); }
    /// What the result panel says, and the turn of each text: 0 upright, 180 upside down.
    std::vector<std::pair<std::string, int>> resultTexts() {
        // The far player's copies are turned upside down, so the sign of the label's up direction
        // tells the two apart. Hidden labels and those outside the panel are left out.
        std::vector<std::pair<std::string, int>> texts;
        for (const Label* label : scene().findAll<Label>())
            if (label->object().visible() && label->object().getInParents<ui::ResultPanel>())
                texts.emplace_back(label->text, label->object().up().y > 0 ? 0 : 180);
        return texts;
    }
    void tapPit(int pit) { game.tap("pit " + std::to_string(pit)); }

    /// Takes an extra move if there is one, and otherwise sows the pit nearest the store.
    void playToTheEnd() {
        // Each pass makes at most one sowing or capture and then lets the game run, and any state
        // not handled here only waits. The time limit stops a game that has got stuck.
        while (manager().state() != State::END) {
            ASSERT_LT(gameTime().sinceLoad, 600);
            const Pits pits = playablePits(counts(), manager().turn());
            if (manager().state() == State::CAPTURE_STONES) {
                // The loop does not work out which pit faces the last stone, so it tries the
                // opponent's filled pits in turn. The state is checked again before each tap
                // because the right pit ends the capture.
                for (const int pit : playablePits(counts(), opponentOf(manager().turn())))
                    if (manager().state() == State::CAPTURE_STONES)
                        tapPit(pit);
            } else if (!pits.empty() && manager().state() == State::TURN_START) {
                // The search runs backwards, from the pit nearest the store, and takes the first
                // whose last stone falls in a store. Sowing skips the opponent's store, so that
                // store is the player's own.
                const auto extra = std::find_if(pits.rbegin(), pits.rend(), [&](int pit) {
                    return isStore(sowing(pit, counts()[pit]).back());
                });
                tapPit(extra == pits.rend() ? pits.back() : *extra);
            }
            game.wait(0.4f);
        }
    }

    void expectEveryStoneAtRestInItsBowl() {
        game.wait(5);
        const std::vector<Stone*> stones = scene().findAll<Stone>();
        EXPECT_EQ(stones.size(), 48u);
        for (const Stone* stone : stones) {
            const Vec3 place = stone->object().localPosition;
            const float stretch = bowlStretch(stone->object().getInParents<Slot>()->number);
            // A bowl may be stretched along z, so only the part of z beyond the stretch counts.
            // With a stretch of 1, a stone at z = 1.2 is treated as 0.2 from the middle.
            EXPECT_LT(length(Vec2(place.x, std::max(std::abs(place.z) - stretch, 0.f))), bowlRadius);
            EXPECT_GT(place.y, -0.5f);
            EXPECT_TRUE(stone->body.asleep());
        }
    }

    Driver game;
};

TEST_F(Mancala, AStoredRecordThatCannotBeUsedIsReplaced) {
    for (const char* text :
         {"", "{oops", R"({"gameMode":3,"aiLevel":0})", R"({"gameMode":1,"aiLevel":-1})"}) {
        store().set(PLAYER_DATA_KEY, text);
        game.load(menuScene);
        // The whole record is replaced, not just the bad field: the last text has a usable
        // gameMode of 1, yet it still comes back as 0.
        EXPECT_EQ(store().getString(PLAYER_DATA_KEY), R"({"gameMode":0,"aiLevel":0})");
    }
    store().set(PLAYER_DATA_KEY, R"({"gameMode":1,"aiLevel":2})");
    EXPECT_EQ(PlayerData::Load().configuration().aiLevel, AILevel::HARD);
}

TEST_F(Mancala, TwoPlayersSowOnlyTheirOwnPitsAndPlayToTheEnd) {
    begin({"2 players"});
    game.wait(1.5f);
    // Four stones from pit 3 end in slot 7 and earn another move. The three taps that follow hit a
    // pit that is now empty, an opponent's pit and a store, so none may change the counts.
    tapPit(3);
    EXPECT_TRUE(game.waitForText("You can play again", 1));
    const Counts before = counts();
    tapPit(3);
    tapPit(9);
    game.tap(Target::world(slotPlace(7)));
    game.wait(0.5f);
    EXPECT_EQ(counts(), before);

    playToTheEnd();
    expectEveryStoneAtRestInItsBowl();
    EXPECT_TRUE(isOver(counts()));
    const int first = counts()[7];
    const int second = counts()[0];
    EXPECT_TRUE(game.shows(first == second  ? "It's a draw!"
                           : first > second ? "Player 1 wins!"
                                            : "Player 2 wins!"));
    // The result says whose pits ran out, and that the stores decide.
    const std::string emptied = playablePits(counts(), Turn::PLAYER_1).empty() ? "Player 1" : "Player 2";
    EXPECT_TRUE(game.shows(emptied + (first == second ? "'s pits are empty.\nThe stores tie."
                                                      : "'s pits are empty.\nThe stores decide.")));
    for (const ui::ScoreChip* chip : scene().findAll<ui::ScoreChip>())
        EXPECT_EQ(chip->turn, ui::ScoreChip::Turn::None) << "it is nobody's turn";
    game.press("Menu");
    EXPECT_TRUE(game.waitForScene(menuScene));
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(Mancala, ASideThatRunsOutOfTimeIsNamedAsOnTheBoardAndTheFarSideReadsWhoWon) {
    begin({"2 players"});
    ASSERT_TRUE(game.waitForText("Player 2 wins!", 45));
    using testing::Pair;
    // The headline and the reason appear twice, once for each side of the board, while the names,
    // scores and buttons appear once. The match is exact, so an extra label in the panel fails
    // too.
    EXPECT_THAT(resultTexts(),
                testing::UnorderedElementsAre(
                    Pair("Player 2 wins!", 0), Pair("Player 2 wins!", 180), Pair("Player 2", 0), Pair("0", 0),
                    Pair("Player 1", 0), Pair("0", 0), Pair("Player 1 ran out of time.", 0),
                    Pair("Player 1 ran out of time.", 180), Pair("Menu", 0), Pair("Play again", 0)));
}

TEST_F(Mancala, TheComputerCanBeBeatenAndBeatsAnIdlePlayerOnce) {
    begin({"1 player"});
    playToTheEnd();
    EXPECT_TRUE(game.waitForText("You win!"));

    begin({"Choose a level", "Hard"});
    // Clears what the driver has recorded, so that the win sounds counted below belong to this
    // game alone.
    game.forget();
    // The idle player must still be in the game after 25 seconds and have lost after 31.
    game.wait(25);
    EXPECT_NE(manager().state(), State::END);
    game.wait(6);
    EXPECT_TRUE(game.shows("Computer wins!"));
    EXPECT_EQ(game.timesPlayed("common/win"), 1);

    game.press("Play again");
    game.press("pause");
    // This is longer than the idle limit, so the game can only last if the pause stops the clock.
    // The time scale must be back at 1 in the menu, or the pause would carry over.
    game.wait(40);
    EXPECT_NE(manager().state(), State::END);
    game.press("Menu");
    EXPECT_TRUE(game.waitForScene(menuScene));
    EXPECT_EQ(gameTime().scale, 1);
}

TEST_F(Mancala, AHurriedTutorialStillFillsPlayerOnesStore) {
    begin({"Tutorial"});
    // Nine presses come with no wait between them, so steps are cut short while stones may still
    // be moving. All 48 stones must still reach slot 7.
    for (int step = 1; step < 10; ++step)
        game.press("Next");
    game.wait(7);
    EXPECT_EQ(counts()[7], 48);
    expectEveryStoneAtRestInItsBowl();
    game.press("Next");
    EXPECT_TRUE(game.waitForScene(menuScene));
}

} // namespace
} // namespace thistlecap::mancala
