/*
 * Steps an application frame by frame to check easing curves, tweens and the animator's state
 * machine. Each fixture test works on one object in the scene and reads its position, scale or
 * pose after a set number of frames. Time moves only through the fixture's wait, so the results
 * can be compared closely.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/application.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace thistlecap {
namespace {

class AnimationTest : public testing::Test {
protected:
    void wait(float time) {
        // Time is rounded to whole frames at 60 a second, so half a second is 30 frames.
        for (long frames = std::lround(time * 60); frames > 0; --frames)
            app.frame();
    }

    Application app{{}, {}};
    Object& piece = scene().add("piece");
};

TEST(EaseTest, EveryEaseJoinsItsEndsWithoutAJump) {
    // Stepping from just below 0 to just above 1 also covers the joins at both ends. A step of
    // 0.001 may change the value by less than 0.03.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease)
        for (float t = -0.01f; t < 1.01f; t += 0.001f)
            ASSERT_NEAR(eased(Ease{ease}, t), eased(Ease{ease}, t + 0.001f), 0.03f) << ease << " at " << t;
}

TEST_F(AnimationTest, ATweenStartsFromItsFirstStepAndCompletesOnce) {
    int completions = 0;
    tween::move(piece, {10, 0, 0}, 1).ease(Ease::Linear).onComplete([&] { ++completions; });
    // The tween was made at x = 0, but the object moves to 6 before the first frame. Halfway from
    // 6 to 10 is 8; a start taken at creation would give 5.
    piece.at(6, 0);
    wait(0.5f);
    EXPECT_NEAR(piece.position().x, 8, 1e-3f);
    wait(1);
    EXPECT_EQ(piece.position().x, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, TweensPauseStopAndDieWithTheirTarget) {
    tween::scale(piece, 3, 1);
    tween::moveLocal(piece, {4, 0, 0}, 0.5f).unscaled().loops(3, Loop::Yoyo);
    gameTime().scale = 0;
    wait(1);
    EXPECT_EQ(piece.localScale.x, 1);
    // Two of the three half-second passes are over, out and back, so x is near 0 again. Finishing
    // jumps to the end of the third pass, which is at 4.
    EXPECT_NEAR(piece.localPosition.x, 0, 1e-2f);
    tween::finishAll(piece);
    EXPECT_EQ(piece.localScale.x, 3);
    EXPECT_EQ(piece.localPosition.x, 4);

    tween::scale(piece, 0, 0.1f).unscaled().onComplete([] { FAIL(); });
    piece.destroy();
    wait(1);
}

TEST_F(AnimationTest, OverlappingShakesEndAtRest) {
    tween::shakeScale(piece, Vec3(0.5f), 0.6f);
    wait(0.1f);
    EXPECT_NE(piece.localScale, Vec3(1));
    // The object is off its rest scale when this starts, so taking the current scale as the rest
    // would leave it away from 1.
    tween::punchScale(piece, Vec3(0.5f), 0.6f);
    wait(1);
    EXPECT_EQ(piece.localScale, Vec3(1));
}

TEST_F(AnimationTest, AnAnimatorFollowsTriggersAndBoolsAndFreezesWhenDisabled) {
    float pose = -1;
    int ends = 0;
    auto& animator = piece.add<Animator>();
    animator.addState("idle");
    animator.addState("open", 1, [&](float t) { pose = t; }).onTrigger("go").then("idle").onEnd([&] {
        ++ends;
    });
    animator.addState("wave", 1).looping().whileSet("waving");

    animator.trigger("go");
    wait(0.5f);
    animator.setEnabled(false);
    wait(1);
    EXPECT_NEAR(pose, 0.5f, 1e-3f);
    // The second spent disabled does not count, so the state resumes from 0.5, reaches 1 and ends
    // once.
    animator.setEnabled(true);
    wait(1);
    EXPECT_EQ(pose, 1);
    EXPECT_EQ(ends, 1);

    animator.setBool("waving", true);
    wait(3);
    EXPECT_EQ(animator.state(), "wave");
    animator.setBool("waving", false);
    // Clearing the bool returns the animator to idle at once, without a frame in between.
    EXPECT_EQ(animator.state(), "idle");
}

} // namespace
} // namespace thistlecap
