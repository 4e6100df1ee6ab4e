/*
 * Checks which object a point on the stage belongs to and which pointer events that object then
 * gets. Tests of events move fingers or the mouse through frames and read a PointerLog, while
 * tests of picking ask hitAt, which needs no frame. Widgets are picked by their TouchArea and
 * things in the world by their colliders through a camera, so the world tests add a camera first.
 */
#include "engine/input/picking.h"
#include "engine/input/touch_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/widgets/button.h"

namespace thistlecap {
namespace {

/// Writes down its pointer events.
class PointerLog : public Component {
public:
    // Reading empties the log, so an expectation covers just what came since the last one.
    std::string take() { return std::exchange(events_, {}); }

private:
    void onPointerEnter(const Pointer&) override { events_ += "enter "; }
    void onPointerDown(const Pointer&) override { events_ += "down "; }
    void onPointerDrag(const Pointer&) override { events_ += "drag "; }
    // A cancelled press arrives through the same call as a lift, and the flag alone tells them
    // apart.
    void onPointerUp(const Pointer& pointer) override { events_ += pointer.cancelled ? "cancel " : "up "; }
    void onPointerClick(const Pointer&) override { events_ += "click "; }
    void onPointerExit(const Pointer&) override { events_ += "exit "; }

    std::string events_;
};

class PointerTest : public TouchFixture {
protected:
    // The area gives the object something to be hit by. The default shape reaches 100 to each side
    // of the centre.
    static PointerLog& listen(Object& object, TouchShape shape = Vec2(200, 200)) {
        object.add<TouchArea>(shape);
        return object.add<PointerLog>();
    }
    /// A camera in which a world unit is 100 stage units.
    static Camera& addCamera(Vec2 place = Vec2(0)) {
        // The camera stands at z -10 and looks towards greater z, so of two things in the world
        // the one with the smaller z is in front. The size of 5.4 is half the height: 10.8 units
        // fill 1080 of the stage.
        return scene().add("camera").at(place, -10).add<Camera>(Camera::Orthographic{5.4f});
    }
    static std::string hitAt(Vec2 point) {
        const Object* object = pick(point).object;
        return object ? object->name : "";
    }
};

TEST_F(PointerTest, EventsComeInOrderAndStayWithWhatWasPressed) {
    PointerLog& first = listen(canvas.child("first"));
    PointerLog& second = listen(canvas.child("second").at(400, 0));
    drag({0, 0}, {10, 0}, 1);
    // A finger that rests sends no more drags, so the three still frames add nothing to the log.
    runFrames(3);
    up();
    EXPECT_EQ(first.take(), "enter down drag up click exit ");

    // The finger ends over the second object, but the drag and the lift still go to the first,
    // where it was pressed. Having left that one, it makes no click, and the second sees it merely
    // pass.
    drag({0, 0}, {400, 0}, 1);
    up();
    EXPECT_EQ(first.take(), "enter down exit drag up ");
    EXPECT_EQ(second.take(), "enter exit ");

    down({0, 0});
    input().cancelAll();
    runFrames();
    EXPECT_EQ(first.take(), "enter down cancel exit ");
}

TEST_F(PointerTest, TheMouseHoversAndClicksWithoutDoubling) {
    PointerLog& log = listen(canvas.child("target"));
    input().mouseMove({0, 0});
    runFrames(2);
    EXPECT_TRUE(input().mouse().onWidget);
    input().mouseDown({0, 0});
    input().mouseUp({0, 0});
    // The press and the lift take a frame each, and the frames left over would show a second enter
    // or click. No exit follows the click, as the mouse still hovers there until it leaves.
    runFrames(4);
    EXPECT_EQ(log.take(), "enter down up click ");
    input().mouseLeave();
    runFrames();
    EXPECT_EQ(log.take(), "exit ");
}

TEST_F(PointerTest, PickingGoesAgainstTheDrawingOrder) {
    addCamera();
    const auto addCanvas = [](const char* name, int order) -> Object& {
        Object& root = scene().add(name);
        root.add<Canvas>(order);
        root.add<TouchArea>();
        return root;
    };
    Object& overlay = addCanvas("overlay", 5);
    Object& raised = canvas.child("raised");
    Object& sibling = canvas.child("sibling");
    Object& child = sibling.child("child");
    Object& near = scene().add("near").at(0, 0, -1);
    Object& far = scene().add("far").at(0, 0, 1);
    Object& backdrop = addCanvas("backdrop", -1);
    for (Object* object : {&far, &child, &raised, &near, &sibling})
        listen(*object);
    // Created before its sibling, it would lie beneath it without this call.
    raised.bringToFront();

    // From front to back: the canvas of order 5, the shared canvas with children above their
    // parents, the world by depth, and last the canvas of order -1. Hiding the top one uncovers
    // the next.
    for (Object* top : {&overlay, &raised, &child, &sibling, &near, &far, &backdrop}) {
        EXPECT_EQ(hitAt({0, 0}), top->name);
        top->hide();
    }
    EXPECT_EQ(hitAt({0, 0}), "");
}

TEST_F(PointerTest, ShapesFollowTheirPoseEvenWithNoDepth) {
    // Turned by 90 degrees and stretched by 2, the bar is 400 tall and 20 wide, so y 190 is on it
    // and x 520 is 10 past its edge. A scale of 0 in depth leaves no inverse for the whole matrix,
    // yet the bar must still be hit.
    listen(canvas.child("bar").at(500, 0).turned(90).scaled({-2, 1, 0}), Vec2(200, 20));
    listen(canvas.child("disc"), 100.f);
    listen(canvas.child("shrunk").at(-500, 0).scaled(0));

    EXPECT_EQ(hitAt({500, 190}), "bar");
    EXPECT_EQ(hitAt({520, 0}), "");
    EXPECT_EQ(hitAt({0, 95}), "disc");
    EXPECT_EQ(hitAt({80, 80}), "");
    EXPECT_EQ(hitAt({-500, 0}), "");
}

TEST_F(PointerTest, GroupsAndMasksGovernTheirChildren) {
    listen(canvas.child("behind"), Vec2(1000, 1000));
    Object& panel = canvas.child("panel");
    Group& group = panel.add<Group>();
    // The mask reaches 50 from the centre, so of the inner area, which reaches 100, the part at x
    // 40 can be touched and the part at x 60 lets touches through to what lies behind.
    panel.add<Mask>(Rect{.size = {100, 100}});
    PointerLog& log = listen(panel.child("inner"));
    EXPECT_EQ(hitAt({40, 0}), "inner");
    EXPECT_EQ(hitAt({60, 0}), "behind");

    // A group that is not interactable still takes the touch and keeps it from what lies behind,
    // but its children hear nothing. It has to stop blocking as well before the touch passes
    // through.
    group.interactable = false;
    tap({0, 0});
    EXPECT_EQ(hitAt({0, 0}), "inner");
    EXPECT_EQ(log.take(), "");
    group.blocksTouches = false;
    EXPECT_EQ(hitAt({0, 0}), "behind");
}

TEST_F(PointerTest, ABoardOfOneFingerAtATimeIgnoresTheOthersUntilTheyLift) {
    PointerLog& behind = listen(canvas.child("behind"), Vec2(1000, 1000));
    Object& board = canvas.child("board");
    board.add<TouchArea>(Vec2(800, 200)).oneFingerAtATime = true;
    PointerLog& left = listen(board.child("left").at(-200, 0));
    PointerLog& right = listen(board.child("right").at(200, 0));
    // What takes one finger at a time on the board, as a die does, is held with the board.
    board.findChild("right")->get<TouchArea>()->oneFingerAtATime = true;
    PointerLog& outside = listen(canvas.child("outside").at(0, 400));

    // Of two that land in one frame, the first fed plays. One that lands on the board later plays no more,
    // even once the first has lifted; one outside the board does.
    input().touchDown(0, {-200, 0});
    input().touchDown(1, {200, 0});
    runFrames();
    down({210, 0}, 2);
    down({0, 400}, 3);
    up(0);
    // Finger 1 is now alone over the left part, but it landed while finger 0 held the board and
    // stays ignored until it lifts.
    move({-200, 0}, 1);
    for (const int finger : {1, 2, 3})
        up(finger);
    EXPECT_EQ(left.take(), "enter down up click exit ");
    EXPECT_EQ(right.take(), "");
    EXPECT_EQ(behind.take(), "");
    EXPECT_EQ(outside.take(), "enter down up click exit ");

    // Once every finger is off the board, the next plays. It holds the board even if what it pressed hides.
    down({200, 0}, 0);
    // Hidden under the finger, the right part gets neither an up nor an exit.
    board.findChild("right")->hide();
    down({-200, 0}, 1);
    up(1);
    up(0);
    EXPECT_EQ(right.take(), "enter down ");
    EXPECT_EQ(left.take(), "");
    tap({-200, 0});
    EXPECT_EQ(left.take(), "enter down up click exit ");
}

TEST_F(PointerTest, AnAreaOfNowhereTakesNoTouchNotEvenAtItsCentre) {
    PointerLog& behind = listen(canvas.child("behind"), Vec2(1000, 1000));
    canvas.child("rule").add<TouchArea>(TouchArea::nowhere).oneFingerAtATime = true;
    tap({0, 0});
    EXPECT_EQ(behind.take(), "enter down up click exit ");
}

TEST_F(PointerTest, OnlyListeningCollidersArePickedAndWidgetsShieldThem) {
    addCamera();
    // The sphere stands in front of the piece but nothing on it listens, so it is passed over. The
    // piece is found through the colliders of its children.
    scene().add("glass").at(0, 0, -3).add<SphereCollider>(1.f);
    Object& piece = scene().add("piece");
    PointerLog& log = piece.add<PointerLog>();
    piece.child("ball").add<SphereCollider>(0.5f);
    piece.child("coin").at(3, 0).add<CircleCollider2D>(0.5f);

    for (Vec2 place : {Vec2(0, 0), Vec2(300, 40)}) {
        tap(place);
        EXPECT_EQ(log.take(), "enter down up click exit ");
        // Colliders in the world do not claim a finger as widgets do, so it still counts as free
        // in the frame of its lift.
        EXPECT_EQ(input().freeFingers().size(), 1u);
    }
    EXPECT_EQ(hitAt({300, 60}), "");
    canvas.child("panel").add<TouchArea>();
    tap({0, 0});
    EXPECT_EQ(log.take(), "");
}

TEST_F(PointerTest, EachViewportPicksThroughItsOwnCamera) {
    addCamera({0, 0}).viewport = Rect{{-480, 0}, {960, 1080}};
    addCamera({100, 0}).viewport = Rect{{480, 0}, {960, 1080}};
    listen(scene().add("left"), 1.f);
    Object& right = scene().add("right").at(100, 0);
    listen(right, 1.f);

    EXPECT_EQ(hitAt({-480, 0}), "left");
    EXPECT_EQ(hitAt({480, 0}), "right");
    // The finger began in the right viewport and has crossed into the left one. It is still
    // measured through the camera it began in: (-20 - 480) / 100 = -5 units from the object.
    const Pointer leaving{.position = {-20, 0}, .start = {480, 0}};
    EXPECT_NEAR(leaving.localTo(right).x, -5, 1e-3);
}

TEST_F(PointerTest, PressableMeansThatATapWouldBeAnswered) {
    Object& play = canvas.child("play");
    // The rectangle is set off from the object, so the point to tap is its centre at (300, 0) and
    // not the object's own place.
    Button& button = play.add<Button>(Rect{{300, 0}, {100, 100}});
    Object& offScreen = canvas.child("off screen").at(3000, 0);
    offScreen.add<Button>(50.f);
    EXPECT_EQ(tapPoint(play), Vec2(300, 0));
    EXPECT_TRUE(isPressable(play));
    EXPECT_FALSE(isPressable(offScreen));

    button.interactable = false;
    EXPECT_FALSE(isPressable(play));
    button.interactable = true;
    Object& cover = canvas.child("cover");
    // An area without a shape is wide enough to cover the button at x 300. It takes the tap but
    // has nothing to answer with, so it is not pressable itself.
    cover.add<TouchArea>();
    EXPECT_FALSE(isPressable(play));
    EXPECT_FALSE(isPressable(cover));
}

} // namespace
} // namespace thistlecap
