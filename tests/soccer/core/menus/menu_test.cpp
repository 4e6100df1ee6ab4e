/*
 * Goes through the menu scenes by touch and checks where each button leads and what it puts into
 * the store. The matches are empty scenes here, so a route ends as soon as its scene is reached.
 * The fixture's stored gives -1 for an absent key, which keeps a stored 0 apart from one that was
 * never written.
 */
#include "menus_fixture.h"
#include "soccer/core/menus/screens/screens.h"

namespace thistlecap::soccer {
namespace {

using SoccerMenu = MenusTest;

TEST_F(SoccerMenu, TakesNoTapInItsFirstSecondNorWhileItIsBeingLeft) {
    game.load("Menu-kx");
    game.wait(0.8f);
    game.tap("gameMode_1");
    // Long enough for a scene change to show, had the early tap at 0.8 seconds been taken.
    game.wait(1.5f);
    ASSERT_EQ(game.sceneName(), "Menu-kx");

    tap("gameMode_1");
    // Falls 0.35 seconds after the first tap, while the menu is being left. Mode 3 would store
    // IsTournament as 1, so the 0 below shows that the first choice stood.
    tap("gameMode_3");
    EXPECT_EQ(game.sceneName(), "Menu-kx");
    ASSERT_TRUE(game.waitForScene("Config-kx", 0.4f));
    EXPECT_EQ(stored("IsTournament"), 0);
}

TEST_F(SoccerMenu, EachModeStoresItsKeysAndLeadsOn) {
    struct Case {
        const MenuVariant& variant;
        const char* players;
        const char* button;
        std::array<int, 3> modeTournamentPenalty;
        const char* scene;
    };
    // What a button stores depends on the variant too: "2 players" with gameMode_1 gives GameMode
    // 1 under menuController but 0 under penaltiMenuGame1.
    const Case cases[] = {
        {menuController, "2 players", "gameMode_1", {1, 0, 0}, "Config-kx"},
        {menuController, "1 player", "gameMode_2", {0, 0, 0}, "Config-kx"},
        {menuController, "2 players", "gameMode_3", {1, 1, 0}, "Config-kx"},
        {menuController, "1 player", "gameMode_4", {0, 0, 1}, "Penalty-kxPenalti"},
        {menuController1, "1 player", "gameMode_2", {1, 0, 0}, "Config-kxFinger"},
        {menuController1, "2 players", "gameMode_4", {0, 0, 1}, "Penalty-kx"},
        {penaltiMenuGame1, "2 players", "gameMode_1", {0, 0, 0}, "Config-kx"},
    };
    for (const Case& each : cases) {
        game.load([&each](Scene& scene) { buildMenu(scene, each.variant); });
        game.press(each.players);
        game.press(each.button);
        ASSERT_TRUE(game.waitForScene(each.scene)) << each.button;
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ((std::array{stored("GameMode"), stored("IsTournament"), stored("IsPenalty")}),
                  each.modeTournamentPenalty);
    }
}

TEST_F(SoccerMenu, EveryScreenCanBeReachedAndLeftByTouch) {
    // The order matters: each button is pressed in the scene that the pair before it has reached.
    const std::pair<const char*, const char*> tour[] = {
        {"Btn-01", "Shop-kx"},          {"shopItem_1", "ShopFormation-kx"},
        {"Btn-Back", "Shop-kx"},        {"shopItem_2", "ShopTeam-kx"},
        {"Btn-Back", "Shop-kx"},        {"Btn-Back", "Menu-kx"},
        {"Btn-02", "BuyCoinPack-kx"},   {"Btn-Back", "Menu-kx"},
        {"Status_2", "BuyCoinPack-kx"}, {"Btn-Back", "Menu-kx"},
        {"gameMode_1", "Config-kx"},    {"Btn-Back", "Menu-kx"},
        {"gameMode_3", "Config-kx"},    {"Btn-Start", "Tournament-kx"},
        {"Btn-Back", "Menu-kx"},
    };
    gameTime().scale = 0; // As a finished match leaves it.
    game.load("Menu-kx");
    for (const auto& [button, scene] : tour) {
        game.press(button);
        ASSERT_TRUE(game.waitForScene(scene)) << button;
    }
    game.press("back");
    ASSERT_TRUE(game.waitForScene("sahne"));

    game.load("Menu-kx");
    game.press("Btn-03");
    game.wait(1.1f);
    EXPECT_TRUE(game.hasQuit());
}

TEST_F(SoccerMenu, FreeCoinsComeOnceInSixHours) {
    constexpr std::int64_t hour = 3600;
    // Small enough for a 32-bit int, which is what stored returns.
    constexpr std::int64_t firstVisit = 1'800'000'000;
    // Sets the clock before the load, so that the menu opens at that time, and then waits past the
    // first second.
    const auto offeredAt = [this](std::int64_t time) {
        game.setUtcSeconds(time);
        game.load("Menu-kx");
        game.wait(1.2f);
        return game.shows("10 free coin every 6 hours!");
    };

    ASSERT_TRUE(offeredAt(firstVisit));
    // A first visit is dated 8 hours back, which is more than the 6 that an offer needs.
    EXPECT_EQ(stored("lastPlayTime"), firstVisit - 8 * hour);
    // Two taps in a row must pay once: 10 coins, not 20.
    tap("FreeCoinsButton", 2);
    game.wait(2);
    EXPECT_EQ(stored("PlayerMoney"), 10);
    EXPECT_FALSE(game.sees("FreeCoinsButton"));

    // A clock set back a day brings no offer, and must not move the stored time either, or the two
    // limits below would shift.
    EXPECT_FALSE(offeredAt(firstVisit - 24 * hour));
    EXPECT_FALSE(offeredAt(firstVisit + 6 * hour - 1));
    EXPECT_TRUE(offeredAt(firstVisit + 6 * hour));
    // The offer at 6 hours was shown but not taken. It still starts a new period, so one hour
    // later there is none.
    EXPECT_FALSE(offeredAt(firstVisit + 7 * hour)) << "an offer that is passed up is gone";
}

} // namespace
} // namespace thistlecap::soccer
