/*
 * Plays simulated fingers on buttons, toggles, a slider and a dropdown, and resizes the stage
 * under an anchor. Presses belong to numbered fingers, and a control may be switched off, hidden
 * or destroyed between press and release; the tests pin down which of these still count as a click
 * or a change.
 */
#include "engine/input/touch_fixture.h"
#include "engine/render/stage.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

namespace thistlecap {
namespace {

using testing::ElementsAre;

class ControlsTest : public TouchFixture {
protected:
    // All buttons made here share one click counter. Each reaches 100 to either side of x and 50
    // up and down.
    Button& addButton(float x) {
        return canvas.child("button").at(x, 0).add<Button>(Vec2(200, 100), [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(ControlsTest, EachFingerPressesItsOwnButton) {
    Button& left = addButton(-300);
    Button& right = addButton(300);
    down({-300, 0}, 0);
    down({300, 0}, 1);
    // Lands on the right button too, which therefore stays held when finger 1 lifts.
    down({310, 0}, 2);
    up(1);
    EXPECT_TRUE(left.held() && right.held());
    up(2);
    EXPECT_TRUE(left.held() && !right.held());
    up(0);
    EXPECT_EQ(clicks, 3);
}

TEST_F(ControlsTest, AButtonClicksOnlyIfItWasOnFromPressToRelease) {
    Button& button = addButton(0);
    // Covers both orders: off at the press and on at the release, then the reverse.
    for (bool onAtPress : {false, true}) {
        button.interactable = onAtPress;
        down({0, 0});
        button.interactable = !onAtPress;
        up();
        EXPECT_FALSE(button.held());
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, ASquashedButtonKeepsAPressOnItsEdge) {
    Button& button = addButton(0);
    // The edge is at 50. Squashed to 0.9 it moves to 45, so the finger at 48 is outside by the
    // time it lifts, yet must still click.
    down({0, 48});
    button.object().scaled(0.9f);
    up();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AButtonLetGoOfClicksForNoneOfItsFingers) {
    Button& button = addButton(0);
    int releases = 0;
    button.released.add([&] { ++releases; });
    down({0, 0}, 0);
    down({10, 0}, 1);
    button.letGo();
    EXPECT_FALSE(button.held());
    up(0);
    up(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(releases, 1);
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, HidingAHeldButtonReleasesItWithoutAClick) {
    Button& button = addButton(0);
    int releases = 0;
    button.released.add([&] { ++releases; });
    down({0, 0});
    // Shown again at once, so the release has to come from the hiding itself and not from a later
    // frame.
    button.object().hide().show();
    EXPECT_FALSE(button.held());
    up();
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, HandlersMayReplaceThemselvesAndDestroyTheButton) {
    Button& button = addButton(0);
    // Clears the list while it is being run, then reads its own capture, so a running handler has
    // to outlive its removal. The new handler must wait for the next tap. That tap no longer
    // counts a click, because the counting handler was cleared too.
    button.clicked.add([&button] {
        button.clicked.clear();
        button.clicked.add([&button] { button.object().destroyNow(); });
    });
    const Ref<Button> handle = button;
    tap({0, 0});
    EXPECT_TRUE(handle);
    tap({0, 0});
    tap({0, 0});
    EXPECT_FALSE(handle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    Object& group = canvas.child("group");
    group.add<ToggleGroup>();
    Toggle& first = group.child("first").add<Toggle>(50.f, true);
    Toggle& second = group.child("second").at(200, 0).add<Toggle>(50.f);
    std::vector<bool> changes;
    first.changed.add([&](bool on) { changes.push_back(on); });

    tap({200, 0});
    // The second tap must not switch off the only toggle that is on.
    tap({200, 0});
    EXPECT_TRUE(second.isOn());
    first.set(true);
    EXPECT_FALSE(second.isOn());
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(ControlsTest, AnUprightSliderFollowsTheFingerInWholeSteps) {
    Slider& slider = canvas.child("slider").turned(90).add<Slider>(Vec2(500, 100), 1.f, 5.f);
    slider.wholeNumbers = true;
    std::vector<float> changes;
    slider.changed.add([&](float value) { changes.push_back(value); });

    // Turned by 90 degrees, the slider runs upwards. Heights 10 and 20 both round to 3, so one
    // change is reported, and the finger's sideways move to 300 does not matter. Height 900 is
    // past the end and gives 5.
    down({0, 10});
    move({300, 20});
    move({300, 900});
    up();
    EXPECT_EQ(slider.knobX(), 200);
    slider.set(-3);
    EXPECT_THAT(changes, ElementsAre(3, 5, 1));
}

TEST_F(ControlsTest, ADropdownListStaysOnScreenAndShieldsTheRest) {
    addButton(600);
    auto& dropdown = canvas.child("size").at(0, -480).add<Dropdown>(Vec2(300, 100),
                                                                    std::vector<std::string>{"Big", "Tiny"});
    tap({0, -480});
    // The tap closes the list but must not reach the button underneath.
    tap({600, 0});
    EXPECT_FALSE(dropdown.isOpen());
    EXPECT_EQ(clicks, 0);

    tap({0, -480});
    const Vec2 lastRow = scene().find("Tiny")->position();
    // A row 100 high centred at -490 ends at -540, the lower edge of a stage 1080 high.
    EXPECT_EQ(lastRow.y, -490);
    tap(lastRow);
    EXPECT_EQ(dropdown.caption(), "Tiny");

    dropdown.open();
    dropdown.object().hide();
    EXPECT_FALSE(scene().find("Tiny"));
}

TEST_F(ControlsTest, AnAnchorFollowsTheRealCornerAndLeavesRoomForTweens) {
    stage().resize(2560, 1080);
    Object& corner = canvas.child("corner").at(5, 5);
    corner.add<Anchor>(Anchor::topLeft, Vec2(80, -80));
    // The top left corner is (-1280, 540), and the margin (80, -80) is added to it. The position
    // set before is replaced.
    EXPECT_EQ(Vec2(corner.position()), Vec2(-1200, 460));

    // Stands for a tween's shift, which must survive the resize: -960 + 80 + 10 = -870.
    corner.move({10, 0, 0});
    stage().resize(1920, 1440);
    runFrames();
    EXPECT_EQ(Vec2(corner.position()), Vec2(-870, 640));
}

} // namespace
} // namespace thistlecap
