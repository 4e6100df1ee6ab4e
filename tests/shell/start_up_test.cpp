/*
 * Follows a run of the game from the consent through the loading screen to the menu, with the
 * music that begins on the way. What one step stores, the consent or the music switch, decides how
 * a later start behaves.
 */
#include "engine/platform/settings.h"
#include "shell/menu_fixture.h"
#include "shell/music_player.h"
#include "shell/startup/loading.h"

namespace thistlecap::shell {
namespace {

using testing::Contains;
using testing::HasSubstr;
using StartUp = ShellTest;

TEST_F(StartUp, NothingStartsBeforeTheConsent) {
    game.start();
    game.press("Play");
    // Six seconds are longer than the loading screen takes, so a start without consent would show.
    game.wait(6);
    EXPECT_EQ(game.sceneName(), "Consent");
    EXPECT_TRUE(game.shows("Tick the box to play"));
    EXPECT_EQ(store().getInt("privacy2"), 0);
    EXPECT_THAT(game.serviceCalls(), testing::IsEmpty());

    game.press("Privacy policy");
    EXPECT_THAT(game.serviceCalls(), testing::ElementsAre("open " + settings().privacyPolicy));

    game.press("consent");
    EXPECT_FALSE(game.shows("Tick the box to play"));
    game.press("Play");
    EXPECT_EQ(game.sceneName(), "LoadingEkrani");
    EXPECT_EQ(store().getInt("privacy2"), 1);
    EXPECT_THAT(game.serviceCalls(), Contains(HasSubstr("analytics")));
}

TEST_F(StartUp, ALaterRunWaitsOnlyForTheLoadingScreenEvenIfTimeStood) {
    store().set("privacy2", 1);
    gameTime().scale = 0;
    game.load("Consent");
    EXPECT_EQ(game.sceneName(), "LoadingEkrani");
    game.wait(1.5f);
    EXPECT_NEAR(game.the<LoadStartScene>().material.floats["_Cutoff"], 0.5f, 0.02f);
    // This makes 5.15 s in all, just before the change; the next 0.2 s go past it.
    game.wait(3.65f);
    EXPECT_EQ(game.sceneName(), "LoadingEkrani");
    game.wait(0.2f);
    EXPECT_EQ(game.sceneName(), "sahne");
}

TEST_F(StartUp, TheMusicFadesInOnceAndFollowsItsSwitch) {
    game.load("LoadingEkrani");
    const AudioSource& music = music_redirect::redirect()->source;
    game.wait(0.45f);
    EXPECT_NEAR(music.volume, 0.1f, 0.001f);
    ASSERT_TRUE(game.waitForScene("sahne"));
    game.frames(2);
    EXPECT_EQ(music.volume, 0.2f);
    // The menu must not bring a second player or start the tune again.
    EXPECT_EQ(scene().findAll<music_redirect>().size(), 1u);
    EXPECT_EQ(game.timesPlayed("common/music"), 1);

    game.press("music");
    game.wait(1.1f);
    EXPECT_EQ(store().getInt("sound"), 1);
    EXPECT_EQ(music.volume, 0);

    // The switch is stored, so a new start must stay silent.
    game.start();
    game.load("sahne");
    game.wait(0.5f);
    EXPECT_EQ(music_redirect::redirect()->source.volume, 0);
}

} // namespace
} // namespace thistlecap::shell
