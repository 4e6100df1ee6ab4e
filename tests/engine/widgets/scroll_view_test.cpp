/*
 * Drags, flicks and wheels a strip of buttons to check when a touch scrolls and when it clicks,
 * and where the strip comes to rest. The tiles are 400 apart, so an offset of 400 times n centres
 * tile n.
 */
#include "engine/input/touch_fixture.h"
#include "engine/scene/game_time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace thistlecap {
namespace {

using testing::ElementsAre;

/// A strip of tiles that are buttons, 400 apart.
class ScrollViewTest : public TouchFixture {
protected:
    ScrollViewTest() {
        for (int tile = 0; tile <= 10; ++tile)
            view.content().child("tile").at(400 * tile, 0).add<Button>(Vec2(400, 300), [this] { ++clicks; });
        view.pageChanged.add([this](int page) { pages.push_back(page); });
    }
    void settle() {
        runFrames(180);
        EXPECT_FALSE(view.moving());
    }

    ScrollView& view = canvas.child("strip").add<ScrollView>(Vec2(1200, 400), 4000.f);
    int clicks = 0;
    std::vector<int> pages;
};

TEST_F(ScrollViewTest, ADragFromAButtonScrollsButAShakyTapClicks) {
    drag({0, 0}, {-10, 5}, 2);
    up();
    EXPECT_EQ(clicks, 1);
    tap({800, 0}); // A tile lies here, outside the window.

    drag({0, 0}, {-300, 0}, 10);
    // Once the drag scrolls, the tile must be let go, or lifting the finger would click it.
    EXPECT_FALSE(view.content().children()[0]->get<Button>()->held());
    // The finger rests before it lifts, so no speed is left and the strip stays at -300.
    runFrames(20);
    up();
    settle();
    EXPECT_NEAR(view.content().position().x, -300, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AFlickGlidesEvenWhilePausedAndATouchCatchesIt) {
    gameTime().scale = 0;
    drag({300, 0}, {-100, 0}, 8);
    up();
    runFrames(10);
    // The drag itself covers just 400; the rest is gliding, with game time at a standstill.
    EXPECT_GT(view.offset(), 700);

    const float caughtAt = view.offset();
    tap({0, 0});
    settle();
    EXPECT_EQ(view.offset(), caughtAt);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, ItStretchesPastItsEndsAndSpringsBack) {
    drag({-300, 0}, {300, 0}, 10);
    EXPECT_LT(view.value(), 0);
    // Past the end the strip follows less than half of the finger's 600.
    EXPECT_GT(view.offset(), -300);
    up();
    settle();
    EXPECT_EQ(view.value(), 0);

    view.jumpTo(3500);
    drag({300, 0}, {-100, 0}, 4);
    up();
    settle();
    EXPECT_EQ(view.value(), 1);
}

TEST_F(ScrollViewTest, WithAPitchItRestsOnPagesAndTheWheelTurnsThem) {
    view.pitch = 400;
    drag({0, 0}, {-250, 0}, 10);
    runFrames(20);
    up();
    settle();
    // 250 of 400 is more than half a page, so it goes on to page 1.
    EXPECT_EQ(view.offset(), 400);

    input().mouseMove({0, 0});
    // The second notch comes while the first page is still turning and must count from its goal:
    // 1, 2, 3. Page 2 is passed without being reported.
    for (int notch = 0; notch < 2; ++notch) {
        input().mouseWheel(-1);
        runFrames();
    }
    settle();
    EXPECT_EQ(view.offset(), 1200);

    // The window reaches 200 up from its centre, so the wheel has no effect here.
    input().mouseMove({0, 500});
    input().mouseWheel(-1);
    settle();
    EXPECT_THAT(pages, ElementsAre(1, 3));
}

} // namespace
} // namespace thistlecap
