/*
 * Checks the logic of pictures, labels, particles, videos and debug windows through their own
 * state, without pixels. Time moves only through runFrames, at sixty frames a second, and touches
 * come from tap.
 */
#include "engine/core/log.h"
#include "engine/input/touch_fixture.h"
#include "engine/render/backend/picture_library.h"
#include "engine/render/debug_window.h"
#include "engine/render/label.h"
#include "engine/render/particles.h"
#include "engine/render/video.h"
#include "engine/scene/game_time.h"

// What drawables do with no renderer.
namespace thistlecap {
namespace {

using DrawablesTest = TouchFixture;

TEST_F(DrawablesTest, AMissingPictureIsLoggedOnceWhenItIsMade) {
    int errors = 0;
    const log::Sink before =
        log::observe([&](log::Level level, auto) { errors += level == log::Level::Error; });
    EXPECT_EQ(Picture("common/nothing"), Picture("common/nothing"));
    EXPECT_EQ(Picture("common/star").name(), "common/star");
    // The observer holds a reference to a local variable, so the former sink must be back before
    // the test ends.
    log::observe(before);
    EXPECT_EQ(errors, 1);
}

TEST_F(DrawablesTest, ATintReplacesTheKeyColoursInOnePass) {
    std::string svg = "#ff5a5f #C8373F #FFA4A7 #123456 #FF5";
    recolour(svg, {rgb(0xC8373F), rgb(0x000001)});
    // The first key becomes C8373F, which is itself a key; a second pass would wrongly turn it
    // into 000001. The light key becomes the first tint moved about 45% towards white: 200 goes to
    // 225.
    EXPECT_EQ(svg, "#C8373F #000001 #E19195 #123456 #FF5");
}

TEST_F(DrawablesTest, TextWrapsAndShrinksToFit) {
    Label& label = canvas.add<Label>("one two three four five six", TextStyle{.size = 100, .width = 500});
    EXPECT_EQ(label.layout().lines, 1);
    EXPECT_NEAR(label.size().x, 500, 0.1f);

    label.style.wrap = true;
    EXPECT_EQ(label.layout().fontSize, 100);
    EXPECT_EQ(label.layout().lines, 3);

    label.style.height = 200;
    EXPECT_EQ(label.layout().lines, 2);
    EXPECT_LE(label.size().x, 500.1f);
    EXPECT_LE(label.size().y, 200.1f);

    label.text = "<color=#FF0000>ş</color>\n<color=#F>";
    // One letter, the line break and the ten characters of the unfinished tag, which stays as
    // text, make 12.
    EXPECT_EQ(label.layout().characters.size(), 12u);
    EXPECT_EQ(label.layout().characters[0].code, U'ş');
}

TEST_F(DrawablesTest, ParticlesKeepToTheirClockAndLeaveTheGamesDrawsAlone) {
    // A copy of the generator, which gives the same next number at the end if no particle has
    // drawn from the original.
    Random untouched = rng();
    const Ref<Particles> burst = canvas.child("burst").add<Particles>(
        ParticleStyle{.burst = 8, .life = 0.5f, .destroyWhenDone = true});
    Particles& stream =
        canvas.add<Particles>(ParticleStyle{.rate = 30, .duration = 1, .life = 5, .unscaledTime = true});
    gameTime().scale = 0;
    // These 1.5 seconds pass for the unscaled stream alone, which emits 30 in its one second. The
    // burst's clock stands still, so its half-second life is not used up.
    runFrames(90);
    EXPECT_EQ(burst->count(), 8);
    EXPECT_NEAR(stream.count(), 30, 1);

    gameTime().scale = 1;
    runFrames(35);
    EXPECT_FALSE(burst);
    EXPECT_EQ(rng().next(), untouched.next());
}

TEST_F(DrawablesTest, AVideoLoopsOrEndsOnItsLastFrame) {
    Video& video = canvas.add<Video>(std::vector<Picture>(3, "common/star"), Vec2(100), 10.f);
    video.play();
    runFrames(27);
    // 27 frames are 0.45 seconds, or 4.5 pictures at ten a second; picture 4 of a loop of three is
    // number 1.
    EXPECT_EQ(video.frame(), 1);
    video.loop = false;
    runFrames(60);
    EXPECT_EQ(video.frame(), 2);
    EXPECT_FALSE(video.playing());
}

TEST_F(DrawablesTest, ADebugWindowAnswersTouches) {
    int presses = 0;
    bool on = false;
    float value = 0;
    canvas.child("debug").scaled(2).add<DebugWindow>("Tuning", Vec2(200, 150), [&](DebugControls& controls) {
        presses += controls.button({40, 30, 120, 50}, "Press");
        controls.toggle({20, 80, 150, 30}, "Switch", on);
        controls.slider({20, 115, 160, 30}, value, 0, 100);
    });
    runFrames(2);
    // The controls count down from the window's top left corner and are doubled in size: the
    // button's middle at 100, 55 is touched at 200, -110. The last tap hits the middle of the
    // slider, hence 50.
    for (const Vec2 place : {Vec2(200, -110), Vec2(60, -190), Vec2(200, -260)})
        tap(place);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(on);
    EXPECT_NEAR(value, 50, 2);
}

} // namespace
} // namespace thistlecap
