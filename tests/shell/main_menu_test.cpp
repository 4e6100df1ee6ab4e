#include "engine/platform/settings.h"
#include "shell/menu/game_list.h"
#include "shell/menu/menu_controller.h"
#include "shell/menu_fixture.h"
#include "shell/music_player.h"

namespace thistlecap::shell {
namespace {

using testing::Contains;
using testing::HasSubstr;
using MainMenuTest = ShellTest;

TEST_F(MainMenuTest, EveryGameIsTwoTapsAwayAndLeadsBackToItsTile) {
    // With this value set the rating prompt stays away, so the count can run on to 33. Otherwise
    // it would go back to 0 at the tenth game and the prompt would be in the way.
    store().set("rateusyesbuttonbasildi", 1);
    game.load("sahne");
    for (const Game& offered : standInGames()) {
        game.tap(offered.name + " shortcut");
        // The shortcut scrolls the list to the tile, which has to come to rest before it is
        // pressed.
        game.wait(0.8f);
        game.press(offered.name);
        ASSERT_TRUE(game.waitForScene(offered.entryScene(), 0.1f)) << offered.name;
        game.press("back");
        ASSERT_TRUE(game.waitForScene("sahne"));
        EXPECT_TRUE(game.shows(offered.name));
    }
    EXPECT_EQ(store().getInt("rateusCount"), 33);
    EXPECT_THAT(game.serviceCalls(), Contains(HasSubstr("sahne Time : ")));
}

TEST_F(MainMenuTest, ADragScrollsWithOneClickForEachTileAndStartsNoGame) {
    game.load("sahne");
    // Forgets the sounds of loading, so that just the clicks of the drag are counted.
    game.forget();
    game.drag({400, 100}, {-400, 100}, 3);
    game.wait(1);
    EXPECT_EQ(game.sceneName(), "sahne");
    EXPECT_TRUE(game.shows("Mancala"));
    EXPECT_EQ(game.timesPlayed("common/spin-tick"), 2);
    // The tile in the middle is enlarged and the one left behind is reduced.
    EXPECT_EQ(game.object("Mancala").localScale, Vec3(1.1f, 1.1f, 0));
    EXPECT_EQ(game.object("Chess").localScale, Vec3(0.9f, 0.9f, 0));
}

TEST_F(MainMenuTest, PullingPastTheStartFillsTheGlow) {
    game.load("sahne");
    const Sprite& glow = *game.object("glow").get<Sprite>();
    EXPECT_EQ(glow.fillAmount, 0);
    game.down(0, {-800, 100});
    // The finger is not lifted, so the glow is measured while the list is still being pulled.
    game.move(0, {800, 100}, 0.5f);
    EXPECT_GT(glow.fillAmount, 0.02f);
}

TEST_F(MainMenuTest, TheWheelSwapsWithTheListHoweverFastItIsAskedTo) {
    game.load("sahne");
    game.wait(1.1f);
    game.press("Wheel");
    game.wait(1.1f);
    EXPECT_FALSE(game.sees("Reel"));
    EXPECT_EQ(music_redirect::redirect()->source.volume, 0);
    game.press("Close");
    game.wait(1.1f);
    EXPECT_EQ(music_redirect::redirect()->source.volume, 0.2f);

    game.the<menu_controller>().random_game();
    game.frames(3);
    // The second request comes three frames after the first, in the middle of the swap. The two
    // must cancel out and leave the list usable with no part of the wheel on the screen.
    game.the<menu_controller>().random_game();
    game.wait(1);
    EXPECT_TRUE(game.canPress("Reel"));
    EXPECT_FALSE(game.sees("Spin"));
}

TEST_F(MainMenuTest, EveryLinkOpensItsAddress) {
    game.load("sahne");
    const Settings& pages = settings();
    // An empty first entry means that the button is on the settings panel itself. The others need
    // their own panel opened first and closed afterwards.
    const std::vector<std::array<std::string, 3>> links{{"", "Store page", pages.storePage},
                                                        {"", "Web site", pages.website},
                                                        {"Web games", "Play online", pages.webGames},
                                                        {"Web games", "More games", pages.website},
                                                        {"Privacy", "Privacy policy", pages.privacyPolicy},
                                                        {"Videos", "YouTube", pages.youtube},
                                                        {"Follow us", "Facebook", pages.facebook},
                                                        {"Follow us", "Twitter", pages.twitter}};
    // Panels take time to open and close, and a press during that time could miss.
    const auto pressAndSettle = [this](std::string_view target) {
        game.press(target);
        game.wait(0.5f);
    };
    pressAndSettle("settings");
    EXPECT_FLOAT_EQ(game.the<ui::Panel>().card().localScale.x, 0.95f);
    for (const auto& [panel, button, address] : links) {
        if (!panel.empty())
            pressAndSettle(panel);
        game.press(button);
        EXPECT_EQ(game.serviceCalls().back(), "open " + address);
        if (!panel.empty())
            pressAndSettle("close");
    }
    pressAndSettle("close");
    EXPECT_TRUE(game.canPress("Reel"));
}

TEST_F(MainMenuTest, TheRatePromptWaitsForTheReturnFromTheTenthGame) {
    store().set("rateusCount", 9);
    game.load("sahne");
    game.press("Chess");
    ASSERT_TRUE(game.waitForScene("ChessMain"));
    EXPECT_EQ(store().getInt("rateusCount"), 10);
    game.press("back");
    ASSERT_TRUE(game.waitForText("Having fun?", 2));
    // Showing the prompt starts the count again, so declining it would put off the next one by
    // another ten games.
    EXPECT_EQ(store().getInt("rateusCount"), 0);

    game.wait(1.2f);
    Slider& stars = game.the<Slider>();
    // Three stars is the border: just below it the prompt offers to write a mail, and from 3 on it
    // offers the store page.
    stars.set(2.99f);
    game.press("Contact us");
    EXPECT_EQ(game.serviceCalls().back(),
              "open mailto:" + settings().contactMail + "?subject=Email&body=About%20the%20Thistlecap");
    stars.set(3);
    game.press("Rate");
    EXPECT_EQ(game.serviceCalls().back(), "open market://details?id=" + settings().applicationId);

    // Far beyond ten, yet no prompt comes, because having pressed Rate is remembered across loads.
    store().set("rateusCount", 50);
    game.load("sahne");
    EXPECT_FALSE(game.waitForText("Having fun?", 1));
}

TEST(MainMenuMonkey, RandomTouchesBreakNothing) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        // A new driver for each seed keeps the errors and saved state of one run out of the next.
        Driver game(withStandIns(seed));
        game.load("sahne");
        game.monkey(60);
        EXPECT_THAT(game.errors(), testing::IsEmpty());
    }
}

} // namespace
} // namespace thistlecap::shell
