/*
 * Feeds raw touches, mouse moves and keys to the input and checks what it reports frame by frame.
 * What is fed waits until a frame runs. The fixture's down, move and up feed one event and then
 * run a frame, while bare calls to input() let several events meet in the same frame.
 */
#include "engine/input/touch_fixture.h"
#include "engine/widgets/touch_area.h"

namespace thistlecap {
namespace {

using InputTest = TouchFixture;

TEST_F(InputTest, TapsFasterThanAFrameKeepEveryPhase) {
    for (float x : {10.f, 50.f}) {
        input().touchDown(7, {x, 0});
        input().touchMove(7, {x + 5, 0});
        input().touchUp(7);
    }
    // Two taps come in before a frame runs, and four frames tell of them. A move folds into the
    // lift that follows it, so the first tap ends at 10 + 5 = 15, and the second press waits for a
    // frame of its own.
    for (auto [phase, x] :
         {std::pair{Phase::Began, 10}, {Phase::Ended, 15}, {Phase::Began, 50}, {Phase::Ended, 55}}) {
        runFrames();
        ASSERT_EQ(input().fingers().size(), 1u);
        EXPECT_EQ(input().fingers()[0].phase, phase);
        EXPECT_EQ(input().fingers()[0].position.x, x);
    }
    runFrames();
    EXPECT_TRUE(input().fingers().empty());
}

TEST_F(InputTest, TenFingersHaveSmallReusedIds) {
    for (int source = 100; source < 112; ++source)
        down({source, 0}, source);
    EXPECT_EQ(input().fingers().size(), 10u);

    // Sources 110 and 111 found ten fingers down and got no id. Lifting 103, the fourth to land,
    // frees id 3 for source 500.
    up(103);
    down({7, 7}, 500);
    ASSERT_TRUE(input().finger(3));
    EXPECT_EQ(input().finger(3)->position, Vec2(7, 7));
}

TEST_F(InputTest, TheFirstFingerIsTheMouseAndTheMouseIsAFinger) {
    down({10, 0}, 0);
    EXPECT_TRUE(input().mouse().pressed && input().mouse().held);
    down({99, 0}, 1);
    EXPECT_FALSE(input().mouse().pressed);
    // The mouse is released with the first finger although finger 1 is still down, and the later
    // lift of finger 1 is no second release.
    up(0);
    EXPECT_TRUE(input().mouse().released && !input().mouse().held);
    EXPECT_EQ(input().mouse().position, Vec2(10, 0));
    up(1);
    EXPECT_FALSE(input().mouse().released);

    input().mouseMove({30, 40});
    runFrames();
    EXPECT_TRUE(input().fingers().empty());
    EXPECT_EQ(input().mouse().position, Vec2(30, 40));
    input().mouseDown({30, 40});
    runFrames();
    EXPECT_EQ(input().fingers().size(), 1u);
    EXPECT_TRUE(input().mouse().pressed);
}

TEST_F(InputTest, AFingerThatBeganOnAWidgetNeverComesFree) {
    Object& panel = canvas.child("panel");
    panel.add<TouchArea>(Vec2(200, 200));
    down({0, 0}, 0);
    down({500, 0}, 1);
    // Finger 0 landed on the area, which reaches 100 from its centre. Neither hiding the panel nor
    // moving away sets the finger free.
    panel.hide();
    move({400, 0}, 0);

    ASSERT_EQ(input().freeFingers().size(), 1u);
    EXPECT_EQ(input().freeFingers()[0].id, 1);
    EXPECT_TRUE(input().mouse().held);
    EXPECT_FALSE(input().freeMouse().held);
}

TEST_F(InputTest, LosingFocusCancelsFingersAndKeys) {
    input().keyDown(Key::Space);
    down({0, 0});
    // No frame has seen this finger yet, so cancelling drops it without a trace, while finger 0
    // was seen and has to end as Cancelled.
    input().touchDown(1, {5, 5});
    input().cancelAll();
    runFrames();
    ASSERT_EQ(input().fingers().size(), 1u);
    EXPECT_EQ(input().fingers()[0].phase, Phase::Cancelled);
    EXPECT_FALSE(input().keyHeld(Key::Space));
}

TEST_F(InputTest, AQuickKeyTapIsSeenOnceAndRepeatsAreNot) {
    input().keyDown(*keyNamed("AC Back"));
    input().keyDown(Key::Escape);
    input().keyUp(Key::Escape);
    runFrames();
    EXPECT_TRUE(input().keyPressed(Key::Escape) && input().keyHeld(Key::Escape));
    runFrames();
    EXPECT_TRUE(input().keyReleased(Key::Escape) && !input().keyPressed(Key::Escape));

    EXPECT_EQ(keyNamed("P"), Key::P);
    EXPECT_EQ(keyNamed("9"), Key::Digit9);
    EXPECT_EQ(keyNamed("F13"), std::nullopt);
}

} // namespace
} // namespace thistlecap
