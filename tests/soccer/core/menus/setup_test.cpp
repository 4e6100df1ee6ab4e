/*
 * Works the pickers of the setup screen and starts matches from it, checking the stored choices,
 * the locks and the scene that follows. Choices reach the store when the start goes through, so a
 * refused start must leave the keys absent. The last test builds the same screen from several
 * variants and compares their sounds and exits.
 */
#include "menus_fixture.h"
#include "soccer/core/look/pitch.h"
#include "soccer/core/menus/screens/screens.h"

namespace thistlecap::soccer {
namespace {

using SoccerSetup = MenusTest;

TEST_F(SoccerSetup, PickersWrapAndStartStoresTheChoices) {
    // Marks the last team and the last formation as owned. The pickers wrap round to them below,
    // and a lock there would stop the start.
    store().set("shopTeam-31", 1);
    store().set("shopFormation-4", 1);
    game.load("Config-kx");
    tap("p1-TBL");
    tap("p2-TBR", 3);
    // One step left from formation 0 wraps round to 4, while three steps right take the team to 5.
    tap("p2-FBL");
    tap("durationBtnRight", 4);
    tap("Field-TBL");
    EXPECT_TRUE(game.shows("Thistles") && game.shows("1-1-1-1-1") && game.shows("5 min"));
    EXPECT_EQ(game.object("p1Team").localScale, Vec3(1)) << "a pulse ends where it began";

    // A plain tap without the fixture's wait: the values must be stored at once, before the scene
    // changes.
    game.tap("Btn-Start");
    // Side 2's choice is kept under both the Player2 and the Opponent keys.
    const std::pair<const char*, int> expected[] = {
        {"PlayerFlag", 31},  {"PlayerFormation", 0},   {"Player2Flag", 5}, {"Player2Formation", 4},
        {"OpponentFlag", 5}, {"OpponentFormation", 4}, {"GameTime", 1},    {"GameField", pitchCount - 1},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(stored(key), value) << key;
    EXPECT_TRUE(game.waitForScene("Game-kx", 0.6f));
}

TEST_F(SoccerSetup, NothingStartsWhileALockShows) {
    const std::array<const char*, 3> cases[] = {{"p1-TBR", "p1TeamLock", "p1-TBL"},
                                                {"p2-TBR", "p2TeamLock", "p2-TBL"},
                                                {"p1-FBR", "p1FormationLock", "p1-FBL"},
                                                {"p2-FBL", "p2FormationLock", "p2-FBR"}};
    game.load("Config-kx");
    for (const auto& [toLocked, lock, back] : cases) {
        tap(toLocked);
        EXPECT_TRUE(game.sees(lock));
        tap("Btn-Start");
        // Calls the handler directly as well, so the lock has to be checked there and not just by
        // the button.
        game.the<ConfigController>().ButtonStart();
        game.wait(1);
        ASSERT_EQ(game.sceneName(), "Config-kx") << lock;
        tap(back);
        EXPECT_FALSE(game.sees(lock));
    }
    EXPECT_FALSE(store().has("PlayerFlag"));

    // With the locks gone the same call goes through at once, so it was the lock that refused it
    // above.
    game.the<ConfigController>().ButtonStart();
    EXPECT_TRUE(game.waitForScene("Game-kx", 0.05f));
}

TEST_F(SoccerSetup, VariantsDifferInSoundAndInWhereTheyLead) {
    struct Case {
        const SetupVariant& variant;
        int clicksWithEffectsOff;
        const char* start;
        const char* backKey;
    };
    const Case cases[] = {{configController, 0, "Game-kx", "Menu-kx"},
                          {configController1, 1, "Game-kxFinger", "Menu-kxFinger"},
                          {configControllerGame1, 1, "Game-kx", "Menu-kx"}};
    // With effects off, a variant that still clicks ignores this setting.
    store().set("sfx", 1);
    for (const Case& each : cases) {
        const auto build = [&each](Scene& scene) { buildSetup(scene, each.variant); };
        game.load(build);
        // Drops the sounds heard so far; otherwise the second variant's click would be counted
        // again for the third.
        game.forget();
        game.tap("Btn-Start");
        EXPECT_EQ(game.timesPlayed("common/click"), each.clicksWithEffectsOff);
        EXPECT_TRUE(game.waitForScene(each.start));

        // The start has left the setup screen, so it is built again to try the way back.
        game.load(build);
        game.key("Escape");
        EXPECT_EQ(game.sceneName(), each.backKey);
    }
}

} // namespace
} // namespace thistlecap::soccer
