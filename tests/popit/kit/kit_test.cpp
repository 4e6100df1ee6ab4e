/*
 * Runs the kit's parts in small scenes built here, with buttons whose names the tests press. Sound
 * settings live in the store and in a manager that outlasts scene changes, so the tests move
 * between scenes and check that each one picks up the right state. The pause, the level grid and
 * the fader are likewise checked across a scene change.
 */
#include "driver/driver.h"
#include "engine/audio/listener.h"
#include "engine/scene/scenes.h"
#include "popit/kit/fader.h"
#include "popit/kit/levels.h"
#include "popit/kit/pause.h"
#include "popit/kit/sound_manager.h"
#include "popit/kit/switches.h"
#include "ui/button.h"
#include "ui/screen.h"

#include <gtest/gtest.h>

namespace thistlecap::ZQ {
namespace {

void buildSwitches(Scene& scene, bool allSound) {
    scene.add("manager")
        .add<SoundManager>(SoundManager::Settings{.ownScenes = {"all sound", "two switches", "level_1"},
                                                  .mainMusic = "common/music-calm",
                                                  .otherSceneMusicLevel = 0.25f})
        .allSoundClose = allSound;
    Object& canvas = ui::canvas(scene);
    auto& panel = canvas.add<sound_controller>();
    // The first switch governs all sound in one scene and only the music in the other, where a
    // second switch takes the effects.
    addSwitch(canvas, panel, allSound ? Switch::AllSound : Switch::Music, "first", {-300, 0});
    if (!allSound)
        addSwitch(canvas, panel, Switch::Effects, "second", {300, 0});
    canvas.add<pauseController>(canvas.child("pause panel"));
}

void buildGrid(Scene& scene) {
    Object& canvas = ui::canvas(scene);
    std::vector<LevelSystem::Level> levels;
    for (int index = 0; index < 2; ++index) {
        Button& button = ui::button(canvas, std::to_string(index + 1), {ui::spread(index, 2, 500), 0}, {});
        levels.push_back({button, ui::picture(button.object(), {}, {0, 0}, 80), "icons/lock", "icons/play"});
    }
    canvas.add<LevelSystem>(levels, canvas.child("locked panel"));
}

class Kit : public testing::Test {
protected:
    static void empty(Scene&) {}
    // Needs a scene with a manager to have been loaded before, since the instance is dereferenced
    // unchecked.
    static SoundManager& manager() { return *SoundManager::Instance(); }

    Driver game{{.scenes = {{"all sound", [](Scene& scene) { buildSwitches(scene, true); }},
                            {"two switches", [](Scene& scene) { buildSwitches(scene, false); }},
                            {"grid", buildGrid},
                            {"menu", empty},
                            {"level_1", empty},
                            {"level_2", empty}}}};
};

TEST_F(Kit, TheAllSoundSwitchSilencesOnlyTheKitsOwnScenes) {
    game.load("all sound");
    game.press("first");
    EXPECT_TRUE(listener().paused);
    // One press sets both keys to 1, hence the sum of 2.
    EXPECT_EQ(store().getInt(effectsClosedKey) + store().getInt(musicClosedKey), 2);

    // This scene is not among the manager's own, so the pause is lifted and the music stops
    // although the keys stay set. The next scene is on the list, and the silence returns there.
    game.load("menu");
    EXPECT_FALSE(listener().paused);
    EXPECT_FALSE(manager().mainMusic.isPlaying());
    game.load("level_1");
    EXPECT_TRUE(listener().paused);
    EXPECT_EQ(manager().mainMusic.volume, 0.25f);

    game.load("all sound");
    // The scene adds a manager each time it is built, yet a second load must leave a single one.
    EXPECT_EQ(scene().findAll<SoundManager>().size(), 1u);
    EXPECT_TRUE(listener().paused);
    EXPECT_TRUE(game.sees("red line"));
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(Kit, SeparateSwitchesMuteTheMusicAndTheClips) {
    // Stored before the load, so the mute can only come from the saved setting and not from a
    // press.
    store().set(musicClosedKey, 1);
    game.load("two switches");
    EXPECT_TRUE(manager().mainMusic.mute);
    EXPECT_FALSE(listener().paused);
    auto& hook = scene().add("hook").add<timerTick>();
    hook.clipRun();
    game.press("second");
    hook.clipRun();
    // The clip was run twice, but the second run came after the effects were switched off.
    EXPECT_EQ(game.timesPlayed("common/tick"), 1);
}

TEST_F(Kit, EveryWayOutOfThePauseLeavesEachSourceAsItWas) {
    game.load("all sound");
    Object& kept = scene().add("kept");
    // The sources must survive the scene changes that the ways out cause, or they could not be
    // checked afterwards.
    kept.keepAcrossScenes();
    auto& heard = kept.add<AudioSource>();
    auto& muted = kept.add<AudioSource>();
    // Muted before any pause, so a way out that simply unmuted everything would fail.
    muted.mute = true;
    // The same method opens and closes the panel, so it also serves as the first way out. The
    // return to the menu has to come last, because that scene has no pause controller for another
    // round.
    for (const auto wayOut :
         {&pauseController::PanelOC, &pauseController::Restart, &pauseController::MenuReturn}) {
        game.the<pauseController>().PanelOC();
        EXPECT_TRUE(heard.mute);
        EXPECT_EQ(gameTime().scale, 0);
        (game.the<pauseController>().*wayOut)();
        game.frames(2);
        EXPECT_FALSE(heard.mute);
        EXPECT_TRUE(muted.mute);
        EXPECT_EQ(gameTime().scale, 1);
    }
    EXPECT_EQ(game.sceneName(), "menu");
}

TEST_F(Kit, TheGridOpensAsManyLevelsAsAreStored) {
    game.load("grid");
    game.press("2");
    EXPECT_EQ(game.timesPlayed("common/denied"), 1);
    game.press("1");
    EXPECT_EQ(game.sceneName(), "level_1");

    // Far more levels than the grid's two buttons, so a stored count beyond the grid must still
    // open the second.
    store().set(openLevelsKey, 99);
    game.load("grid");
    game.press("2");
    EXPECT_EQ(game.sceneName(), "level_2");
}

TEST_F(Kit, TheFaderCoversTheChangeAndThenClears) {
    game.load([](Scene& scene) { scene.add("fader").add<fadelevel>(); });
    game.wait(1);
    EXPECT_FALSE(scene().find("fade overlay"));
    fadelevel::Instance()->LoadLevel("level_2");
    ASSERT_TRUE(game.waitForScene("level_2"));
    // The new scene is built empty, so an overlay found in it belongs to the fader that was
    // carried over.
    EXPECT_TRUE(scene().find("fade overlay"));
    game.wait(1);
    EXPECT_FALSE(scene().find("fade overlay"));
}

} // namespace
} // namespace thistlecap::ZQ
