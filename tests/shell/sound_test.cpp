/*
 * Checks that the sound components obey the stored switches, where 0 is on and 1 is off. Each
 * switch test runs once with either value: it stores the value, builds a scene whose components
 * read it, and looks at the sources or the recorded volumes.
 */
#include "engine/widgets/touch_area.h"
#include "shell/menu_fixture.h"
#include "shell/music_player.h"
#include "shell/sound/effect_sources.h"
#include "shell/sound/music_followers.h"

namespace thistlecap::shell {
namespace {

/// Runs with the switches on (0) and off (1).
class Switches : public ShellTest, public testing::WithParamInterface<int> {
protected:
    const bool on = GetParam() == 0;

    AudioSource& source(std::string_view name) { return *game.object(name).get<AudioSource>(); }
};

// The source is added before its follower, so the follower finds it on the same object from the
// start.
template <class Follower, class... Args>
void addWithSource(Scene& scene, std::string name, Args... args) {
    scene.add(std::move(name)).add<AudioSource>().object().add<Follower>(args...);
}

TEST_P(Switches, TheMusicOfASceneObeysTheMusicSwitch) {
    store().set("sound", GetParam());
    game.load([](Scene& scene) {
        scene.add("player").add<music_redirect>();
        addWithSource<MusicManagerSusturucu>(scene, "Music Manager");
        addWithSource<SesAcikMiKapaliMi>(scene, "tune");
        auto& band = scene.add("band").add<AudioSource>();
        band.object().add<all_sounds_close>(std::vector<Ref<AudioSource>>{band});
    });
    EXPECT_EQ(source("tune").enabled(), on);
    EXPECT_EQ(source("band").mute, !on);
    EXPECT_EQ(source("Music Manager").enabled(), !on);

    // With the music off the source has just been enabled. Disabling it first makes the result
    // below depend on the request alone.
    source("Music Manager").setEnabled(false);
    scene().add("request").add<MusicManagerAc>();
    game.frames(2);
    EXPECT_EQ(source("Music Manager").enabled(), on);
}

TEST_P(Switches, EffectsObeyTheEffectsSwitch) {
    store().set("sfx", GetParam());
    game.load([](Scene& scene) {
        ui::canvas(scene).child("key").add<TouchArea>(Vec2(200)).object().add<hover_controller>();
        auto& speaker = scene.add("speaker").add<AudioSource>();
        speaker.object().add<ClickButtonSesi>(speaker);
        speaker.object().add<musictime>(speaker, "common/thud").tekrar = true;
        addWithSource<EfektAc>(scene, "late");
        addWithSource<audiovarmi>(scene, "loaded", Clip("common/pop"));
    });
    game.tap("key");
    game.the<ClickButtonSesi>().clickses();
    game.wait(0.8f);

    std::vector<float> volumes;
    for (const Driver::Sound& sound : game.sounds())
        volumes.push_back(sound.volume);
    // The order counts too: the list holds the volumes in the order in which the sounds were
    // played.
    EXPECT_EQ(volumes, on ? std::vector({0.2f, 0.35f, 0.8f}) : std::vector<float>());
    EXPECT_EQ(source("late").enabled(), on);
    EXPECT_EQ(static_cast<bool>(source("loaded").clip), on);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, Switches, testing::Values(0, 1));

// The pitch is 2 halfway through the five seconds. At 6.5 s it must still be 0, not below.
TEST(AudioPitch, RunsDownInFiveSecondsAndStays) {
    Driver game;
    game.load([](Scene& scene) { addWithSource<audioPitch>(scene, "engine"); });
    game.wait(2.5f);
    EXPECT_NEAR(game.the<AudioSource>().pitch, 2, 0.02f);
    game.wait(4);
    EXPECT_NEAR(game.the<AudioSource>().pitch, 0, 0.02f);
}

} // namespace
} // namespace thistlecap::shell
