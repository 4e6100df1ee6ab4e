/*
 * Follows a change of scene from the request to the arrival, and checks what happens on the way to
 * time, ads, level reports and sound. Small scenes are built in place from the shell's own parts.
 * Expectations read the recorded service calls, the stored switches and the time scale, which has
 * to be 1 again once a loading bar or a pause panel is left.
 */
#include "shell/loading_bar.h"
#include "shell/menu_fixture.h"
#include "shell/music_player.h"
#include "shell/services/ads.h"
#include "shell/services/analytics.h"

namespace thistlecap::shell {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using SceneChange = ShellTest;
using GameFrame = ShellTest;

TEST_F(SceneChange, WithAdAndNoLabelItWaitsForTheFadeAndReportsNothing) {
    game.offerAds();
    game.load([](Scene& scene) { addSceneCanvas(scene); });
    game.the<game_canvas>().redirectreklamli("Demo");
    game.frames(5);
    EXPECT_NE(game.sceneName(), "Demo");
    EXPECT_TRUE(game.waitForScene("Demo", 1));
    EXPECT_EQ(store().getInt("rateusCount"), 1);
    EXPECT_THAT(game.serviceCalls(), Contains("ads.show").Times(1));
    EXPECT_THAT(game.serviceCalls(), Not(Contains(HasSubstr("level_start"))));
}

TEST_F(SceneChange, AdsAreMutedOnlyWithBothSwitchesOff) {
    for (const int music : {0, 1})
        for (const int effects : {0, 1}) {
            // A stored 1 means off. Music 1 with effects 0 still expects the call with 0.3; only 1
            // and 1 expects none.
            store().set("sound", music);
            store().set("sfx", effects);
            game.forget();
            game.load("Demo");
            EXPECT_THAT(game.serviceCalls(), Contains(HasSubstr("0.3")).Times(music && effects ? 0 : 1));
        }
}

TEST_F(SceneChange, AnAdButtonShowsAnAdWithNoChange) {
    game.offerAds();
    game.load([](Scene& scene) { scene.add("ad").add<reklamkod>(); });
    game.the<reklamkod>().ShowInterstitalAds();
    EXPECT_THAT(game.serviceCalls(), Contains("ads.show").Times(1));
    // Showing an ad ends with a request for the next one.
    EXPECT_EQ(game.serviceCalls().back(), "ads.load");
}

TEST_F(SceneChange, TheFadeEndsInAPausedGameAtTheLastSceneAskedFor) {
    game.load([](Scene& scene) { addFader(scene); });
    gameTime().scale = 0;
    game.the<LevelChanger>().FadeToLevel("ChessMain");
    game.frames(3);
    // The second request comes three frames into the first fade and replaces its target, although
    // the time scale is 0.
    game.the<LevelChanger>().FadeToLevel("Demo");
    EXPECT_TRUE(game.waitForScene("Demo", 0.5f));
}

TEST_F(SceneChange, TheLoadingBarStopsTimeUntilItHasArrived) {
    game.load([](Scene& scene) {
        addSceneCanvas(scene);
        addLoadingBar(scene);
    });
    game.the<game_canvas>().redirectLoading("Demo");
    game.wait(1);
    EXPECT_EQ(gameTime().scale, 0);
    game.wait(0.3f);
    EXPECT_NE(game.sceneName(), "Demo");
    EXPECT_TRUE(game.waitForScene("Demo", 0.2f));
    EXPECT_EQ(gameTime().scale, 1);
}

TEST_F(SceneChange, ALevelsEndIsReportedOnlyWhileItsLabelLasts) {
    for (const bool leaves : {false, true}) {
        game.load([](Scene& scene) {
            addSceneCanvas(scene, "Level one");
            scene.add("analytics").add<LevelAnalytics>();
        });
        game.forget();
        game.wait(0.8f);
        EXPECT_THAT(game.serviceCalls(), Contains(HasSubstr("level_start")).Times(1));
        if (leaves)
            game.load("Demo");
        // The reporter is still found after "Demo" has loaded, so it outlives its scene. The label
        // does not, and without it no end is reported.
        game.object("analytics").destroyNow();
        EXPECT_THAT(game.serviceCalls(), Contains(HasSubstr("level_end")).Times(leaves ? 0 : 1));
    }
}

TEST_F(GameFrame, TheCountdownHoldsTheClockBackForItsFullLength) {
    for (const int effectsOff : {0, 1}) {
        store().set("sfx", effectsOff);
        game.forget();
        game.load([](Scene& scene) { addCountdown(scene).timerVarise = scene.add("clock"); });
        game.wait(2.2f);
        EXPECT_FALSE(GeriSayimAudio::GerisayimBitti());
        // A hidden object is not found, so null here means that the clock is still held back. The
        // length, between 2.2 and 2.3 s, is the same without sounds.
        EXPECT_EQ(scene().find("clock"), nullptr);
        game.wait(0.1f);
        EXPECT_TRUE(GeriSayimAudio::GerisayimBitti());
        EXPECT_NE(scene().find("clock"), nullptr);
        EXPECT_EQ(game.sounds().size(), effectsOff ? 0u : 2u);
    }
}

TEST_F(GameFrame, ThePausePanelStopsTimeAndEveryWayOutStartsIt) {
    int builds = 0;
    game.load([&builds](Scene& scene) {
        ++builds;
        scene.add("music player").add<music_redirect>();
        addPlayFrame(scene, {.menuScene = "Demo"});
    });
    game.wait(1.1f);
    game.press("pause");
    game.wait(0.4f);
    game.press("music");
    EXPECT_EQ(music_redirect::redirect()->source.volume, 0) << "the switch works while fades stand still";
    for (const char* wayOut : {"Resume", "Restart", "Menu"}) {
        EXPECT_EQ(gameTime().scale, 0);
        game.press(wayOut);
        EXPECT_EQ(gameTime().scale, 1);
        // Resume and Restart leave a frame that can be paused again for the next round; "Demo" has
        // no such button. Only Restart builds the scene again, hence two builds.
        if (game.canPress("pause"))
            game.press("pause");
        game.wait(0.4f);
    }
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(game.sceneName(), "Demo");
}

} // namespace
} // namespace thistlecap::shell
