/*
 * Tries the shell's small components one by one, each in a scene that holds little more than the
 * component and what it acts on. The tests share no scene, only the fixture's driver and its check
 * that no error was logged. Many of them look just before and just after a moment, or compare an
 * object that should be affected with one that should not.
 */
#include "engine/physics/collider.h"
#include "shell/menu_fixture.h"
#include "shell/panels/rate_us.h"
#include "shell/utilities/controls.h"
#include "shell/utilities/effects.h"
#include "shell/utilities/set_up.h"
#include "shell/utilities/widgets.h"

namespace thistlecap::shell {
namespace {

using Utilities = ShellTest;

TEST_F(Utilities, SetUpComponentsArrangeTheirScene) {
    game.load([](Scene& scene) {
        scene.add("camera").add<camerakont>(2.f, 3.f);
        scene.add("runner").add<startpos>(scene.add("start").at(4, 5));
        scene.add("loser").add<LoseConfetiClose>(scene.add("confetti"));
        scene.add("spark").add<DestroyObject>();
        scene.add("bin").add<BoxCollider>().asTrigger().object().add<DestekSilme>();
        // Both objects lie in the bin with the same body and collider and differ only in name, yet
        // only "Destek" may disappear.
        for (const char* name : {"Destek", "stone"})
            scene.add(name).at(0, 2).add<Body>().object().add<SphereCollider>().asTrigger();
    });
    game.wait(0.9f);
    EXPECT_EQ(game.object("camera").position(), Vec3(-2, 3, 0));
    EXPECT_EQ(game.object("runner").position(), Vec3(4, 5, 0));
    EXPECT_TRUE(scene().find("spark"));
    game.wait(0.2f);
    EXPECT_TRUE(scene().find("stone"));
    for (const char* gone : {"confetti", "spark", "Destek"})
        EXPECT_FALSE(scene().find(gone)) << gone;
}

TEST_F(Utilities, RandomSceneryShowsOneOfItsCandidatesOrNone) {
    // The type_identity argument only carries the type, so that a call can choose the picker
    // without spelling out the lambda's template operator.
    const auto shownAfter = [this]<class Picker>(std::type_identity<Picker>, float draw) {
        rng().script({draw});
        game.load([](Scene& scene) {
            std::vector<Ref<Object>> sets;
            for (const char* name : {"a", "b", "c"})
                sets.emplace_back(scene.add(name).tagged("set"));
            scene.add("picker").add<Picker>(sets);
        });
        // Hidden objects are not listed, so the names joined together also reveal two sets shown
        // at once, as "ab" would.
        std::string names;
        for (const Object* set : scene().findAllTagged("set"))
            names += set->name;
        return names;
    };
    game.load("Demo");
    EXPECT_EQ(shownAfter(std::type_identity<randomsahne>(), 2), "b") << "the third is out of its range";
    EXPECT_EQ(shownAfter(std::type_identity<randomsahne1>(), 2), "c");
    EXPECT_EQ(shownAfter(std::type_identity<randomsahne1>(), 5), "");
}

TEST_F(Utilities, OnlyTheFastShadowFollowsInDepth) {
    game.load([](Scene& scene) {
        Object& leader = scene.add("leader").at(1, 2, 3);
        // Both shadows start at depth 9 under a leader at depth 3. The slow one keeps its 9 while
        // it follows in x and y.
        leader.add<followShadow>(scene.add("slow").at(0, 0, 9));
        leader.add<followShadowFAST>(scene.add("fast").at(0, 0, 9));
    });
    game.wait(0.5f);
    EXPECT_LT(distance(game.object("slow").position(), Vec3(1, 2, 9)), 0.01f);
    EXPECT_LT(distance(game.object("fast").position(), Vec3(1, 2, 3)), 0.01f);
}

TEST_F(Utilities, AnUnderlineKeepsItsPlaceWhenItsRangeLeavesTheText) {
    game.load([](Scene& scene) {
        ui::label(ui::canvas(scene), "one two", {0, 0}).object().add<Underline>(0, 3);
    });
    const Rect line = game.the<Underline>().line();
    EXPECT_NEAR(line.size.x, measureText("one", ui::bodyText).x, 2);
    EXPECT_NEAR(line.min().x, -game.the<Label>().size().x / 2, 1);
    EXPECT_LT(line.centre.y, 0);
    // The range 0 to 3 now reaches past a text of two letters. The line must keep the size that it
    // had under "one".
    game.the<Label>().text = "on";
    game.frames();
    EXPECT_EQ(game.the<Underline>().line().size, line.size);
}

TEST_F(Utilities, BurstsComeAndGoAndAnEmptyListMakesNone) {
    game.load([](Scene& scene) {
        const auto look = [](Object& burst) { burst.add<Sprite>(Picture(), Vec2(50)); };
        Object& canvas = ui::canvas(scene);
        canvas.child("full").add<brust_effect>(Rect{.size = Vec2(400)}, look,
                                               std::vector<Picture>{"shell/spark"});
        canvas.child("empty").add<brust_effect>(Rect{.size = Vec2(400)}, look, std::vector<Picture>{});
    });
    const std::vector<Object*>& bursts = game.object("full").children();
    ASSERT_TRUE(game.waitUntil([&] { return !bursts.empty(); }, 2.1f));
    // The area spans -200 to 200, but bursts appear only in the quarter where neither coordinate
    // is above zero: centre -100 and size 200 give -200 to 0.
    EXPECT_TRUE((Rect{Vec2(-100), Vec2(200)}.contains(bursts.front()->localPosition)));
    game.wait(0.6f);
    EXPECT_TRUE(bursts.empty());
    // The wait is longer than the 2.1 s in which the full list must have made a burst.
    EXPECT_FALSE(game.waitUntil([this] { return !game.object("empty").children().empty(); }, 3));
}

TEST_F(Utilities, ViewsAreDressed) {
    game.load([](Scene& scene) {
        Object& camera = ui::flatCamera(scene, 5).object();
        camera.add<DepthTexture>();
        camera.add<PostprocessingBlur>();
        auto& video =
            scene.add("video").add<Video>(std::vector<Picture>{"shell/star", "shell/spark"}, Vec2(1));
        // The frame starts hidden and must appear along with the playback, between 0.7 and 0.8 s.
        video.object().add<VideoPlayerScript>(video, scene.add("frame").hide());
    });
    EXPECT_TRUE(game.the<Camera>().depthTexture);
    EXPECT_GT(game.the<Camera>().blur, 0);
    game.wait(0.7f);
    EXPECT_FALSE(game.the<Video>().playing());
    game.wait(0.1f);
    EXPECT_TRUE(game.the<Video>().playing() && scene().find("frame"));
    game.draw();
}

TEST_F(Utilities, PressesAndPagesReachTheirComponents) {
    int presses = 0;
    std::vector<Ref<Drawable>> dots;
    game.load([&](Scene& scene) {
        Object& canvas = ui::canvas(scene);
        Object& panel = canvas.child("panel").at(0, 300).add<TouchArea>(Vec2(200)).object();
        panel.add<TouchScrpit>(panel);
        panel.add<press_controller>();
        panel.add<PressHandler>().OnPress.add([&presses] { ++presses; });
        auto& view = canvas.child("pages").add<ScrollView>(Vec2(400, 200), 400.f);
        view.pitch = 400;
        dots = {ui::picture(canvas, "common/dot", {0, 0}, 9), ui::picture(canvas, "common/dot", {20, 0}, 9)};
        canvas.add<PaginationComponent>(view, dots);
    });
    game.down(0, "panel");
    game.frames();
    EXPECT_TRUE(game.the<press_controller>().pressed);
    game.up(0);
    game.frames();
    EXPECT_FALSE(game.the<press_controller>().pressed);
    EXPECT_EQ(presses, 1);
    // The pages and dots were added after the panel, so it can be last only because the touch
    // moved it to the front.
    EXPECT_EQ(game.object("Canvas").children().back()->name, "panel");

    EXPECT_EQ(dots[0]->color, black);
    // The drag covers 300 of the 400 between two pages, enough to settle on the second. The black
    // dot marks the current page.
    game.drag({150, 0}, {-150, 0});
    game.wait(2);
    EXPECT_TRUE(dots[0]->color == white && dots[1]->color == black);
}

TEST_F(Utilities, AnEmptyCellIsMarkedOnceForEachTouch) {
    game.load([](Scene& scene) {
        ui::flatCamera(scene, 5.4f);
        scene.add("cell").at(2, 0).tagged("empty box").add<BoxCollider>();
        scene.add("taken").at(-2, 0).add<BoxCollider>();
        scene.add("judge").add<noneSelectSound>([](Object& marker) { marker.tagged("marker"); },
                                                "common/wrong");
    });
    // This camera shows 100 stage units for one unit of the world, so -200 meets the cell at x =
    // -2, which lacks the tag and gets no marker.
    game.tap({-200, 0});
    // A touch that moves within the cell lasts several frames but may leave only one marker.
    game.drag({200, 0}, {210, 0});
    const std::vector<Object*> markers = scene().findAllTagged("marker");
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_LT(distance(markers[0]->position(), Vec3(2, 0, -10.21f)), 0.01f);
    EXPECT_EQ(game.timesPlayed("common/wrong"), 1);
}

TEST_F(Utilities, APrizeWheelOfSevenTurnsFiftyOneDegreesAnItem) {
    game.load([](Scene& scene) {
        scene.add("wheel").add<SpinWheel>(std::vector<std::string>(7, "prize"), std::vector{Ease::OutCubic});
    });
    // The second draw picks item 3. An item takes 360 / 7 cut to the whole number 51, so the wheel
    // rests at 3 * 51 = 153 degrees, not at 154.3.
    rng().script({1, 3});
    game.key("Space");
    game.wait(2);
    game.key("Space");
    game.wait(3.1f);
    EXPECT_NEAR(eulerAngles(game.object("wheel").localRotation).z, 153, 0.01f);
}

TEST_F(Utilities, ADragSlingsTheBallSidewaysAndSlidesTheBarToItsLimit) {
    game.load([](Scene& scene) {
        Object& ball = scene.add("ball").add<SphereCollider>().object();
        ball.add<ballhareket>(ball.add<Body>(BodySettings{.gravity = false}), ball.add<Line>(0.1f));
        scene.add("bar").tagged("PlayerBar").add<denemekodu>();
    });
    // The drag goes left and up, yet the ball moves right and the upward part is dropped from its
    // velocity.
    game.drag({0, -500}, {-960 / 2, 500}, 1);
    game.frames(3);
    EXPECT_LT(distance(game.the<Body>().velocity, Vec3(2.5f, 0, 0)), 0.05f);
    EXPECT_NEAR(game.object("bar").position().z, 4.25f, 0.11f);
}

TEST_F(Utilities, TheOlderRatePromptOpensOnlyAboveFive) {
    // The larger count comes last, so the checks after the loop see the opened prompt, which has
    // set the count back to 0.
    for (const int count : {5, 6}) {
        store().set("ratemy", count);
        game.load([](Scene& scene) {
            Object& panel = scene.add("panel").scaled({0, 1, 1}).hide();
            panel.add<PopRateUs>(panel.child("inner").scaled(0));
            scene.add("trigger").add<ratecount>(panel);
        });
        game.wait(2);
        EXPECT_EQ(scene().find("panel") != nullptr, count == 6);
    }
    EXPECT_EQ(store().getInt("ratemy"), 0);
    EXPECT_FLOAT_EQ(game.object("inner").scale().x, 0.95f);
}

} // namespace
} // namespace thistlecap::shell
