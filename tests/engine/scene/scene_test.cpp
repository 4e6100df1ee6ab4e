/*
 * Steps a small application frame by frame and checks the order of component callbacks, what
 * survives a scene load, and how held loads, delayed destruction, reparenting and routines behave.
 * Witnesses append to one shared journal and takeJournal empties it, so an expectation covers what
 * happened since the last take. A load asked for takes effect in the next frame, which is why
 * enter runs one.
 */
#include "engine/application.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"

#include <gmock/gmock.h>

namespace thistlecap {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

Journal takeJournal() {
    return std::exchange(shared<Journal>(), {});
}

/// Writes down its callbacks.
class Witness : public Component {
    void note(const char* what) { shared<Journal>().push_back(object().name + " " + what); }
    void onCreate() override { note("created"); }
    void onStart() override { note("started"); }
    void onFrame() override { note("frame"); }
    void onDestroy() override { note("destroyed"); }
};

// Asks for another scene while its own is still being built.
class Leaver : public Component {
    void onCreate() override { scenes().load("empty"); }
};

void buildPair(Scene& scene) {
    scene.add("a").add<Witness>();
    scene.add("b").add<Witness>();
    scene.add("hidden").hide().add<Witness>();
}

// The witness comes first, so it is already created when the leaver asks to go. It must then be
// destroyed without having started.
void buildSkipped(Scene& scene) {
    scene.add("skipped").add<Witness>();
    scene.add("leaver").add<Leaver>();
}

class SceneTest : public testing::Test {
protected:
    void runFrames(int count) {
        while (count-- > 0)
            app.frame();
    }
    void enter(const char* name) {
        scenes().load(name);
        app.frame();
    }
    Component& newComponent() { return scene().add("owner").add<Witness>(); }

    Application app{{}, {{"empty", [](Scene&) {}}, {"pair", buildPair}, {"skipped", buildSkipped}}};
};

TEST_F(SceneTest, EverythingIsCreatedThenStartedThenUpdated) {
    enter("pair");
    EXPECT_THAT(takeJournal(),
                ElementsAre("a created", "b created", "a started", "b started", "a frame", "b frame"));
    EXPECT_EQ(scene().find("hidden"), nullptr);

    // The lower update order moves b ahead of a. The start of "hidden" still comes before both,
    // because starts run ahead of the frame's updates.
    scene().find("b")->get<Witness>()->setUpdateOrder(-1);
    scene().roots().back()->show();
    EXPECT_THAT(takeJournal(), ElementsAre("hidden created"));
    app.frame();
    EXPECT_THAT(takeJournal(), ElementsAre("hidden started", "b frame", "a frame", "hidden frame"));
}

TEST_F(SceneTest, ADisabledComponentIsCreatedButStartsOnlyWhenEnabled) {
    Object& late = scene().spawn("late", [](Object& made) { made.add<Witness>().setEnabled(false); });
    app.frame();
    EXPECT_THAT(takeJournal(), ElementsAre("late(Clone) created"));
    late.get<Witness>()->setEnabled(true);
    app.frame();
    EXPECT_THAT(takeJournal(), ElementsAre("late(Clone) started", "late(Clone) frame"));
}

TEST_F(SceneTest, LoadsKeepOnlyKeptObjectsAndSkipASceneLeftDuringItsCreation) {
    enter("pair");
    const Ref a = *scene().find("a");
    const Ref b = *scene().find("b");
    a->keepAcrossScenes();
    // Drops the lines written on entering "pair", so that the check below sees just the second
    // load.
    takeJournal();
    enter("skipped");
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    // The kept object is neither created nor started again; it goes on with its frame in the scene
    // that follows the skipped one.
    EXPECT_THAT(takeJournal(), ElementsAre("b destroyed", "skipped created", "skipped destroyed", "a frame"));
    // Names are case-sensitive. An unknown one makes load return false and leaves the current
    // scene in place.
    EXPECT_FALSE(scenes().load("Empty"));
    app.frame();
    EXPECT_EQ(scenes().name(), "empty");
}

TEST_F(SceneTest, AHeldLoadWaitsAtNineTenths) {
    enter("empty");
    const auto load = scenes().loadGradually("pair");
    // Has to be set before the next frame, or the load could go through.
    load->allowActivation = false;
    runFrames(10);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(scenes().name(), "empty");
    load->allowActivation = true;
    app.frame();
    EXPECT_EQ(scenes().name(), "pair");
}

TEST_F(SceneTest, DestructionIsDelayedInGameTimeAndTakesTheChildren) {
    Object& parent = scene().add("parent");
    const Ref child = parent.child("child");
    parent.destroy(0.5f);
    // Frames at scale 0 add nothing to the delay. Of the 30 frames in 0.5 s, 29 leave the child
    // alive; two more reach 31, which leaves a frame for rounding.
    gameTime().scale = 0;
    runFrames(60);
    gameTime().scale = 1;
    runFrames(29);
    EXPECT_TRUE(child);
    runFrames(2);
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Object& parent = scene().add("parent").at(1, 2, 3).turned({20, 30, 40}).scaled(2);
    Object& piece = scene().add("piece").at(-4, 5, 6).turned({10, 200, 70});
    piece.setParent(&parent);
    EXPECT_LT(distance(piece.position(), Vec3(-4, 5, 6)), 1e-4f);
    EXPECT_LT(distance(eulerAngles(piece.rotation()), Vec3(10, 200, 70)), 1e-2f);
    EXPECT_EQ(piece.scale(), Vec3(1));
}

// An interval of 0 resumes once a frame, even while the game is paused.
Routine tick(int* count, float interval) {
    for (;;) {
        co_await seconds(interval);
        ++*count;
    }
}

TEST_F(SceneTest, AChainOfWaitsDoesNotDriftAndPausesWithTheGame) {
    int ticks = 0;
    int frames = 0;
    newComponent().run(tick(&ticks, 0.11f));
    newComponent().run(tick(&frames, 0));
    // 66 frames are 1.1 s, exactly ten waits of 0.11 s. Were each wait counted from the frame that
    // ended the last, it would round up from 6.6 to 7 frames and give 9 ticks.
    runFrames(66);
    EXPECT_EQ(ticks, 10);
    gameTime().scale = 0;
    runFrames(34);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(frames, 100);
}

// Hiding the object ends the routine from within. The body still runs on to its first co_await, so
// count rises by one, but the nested tick adds nothing.
Routine hideSelf(Object* object, int* count) {
    object->hide().show();
    ++*count;
    co_await tick(count, 0);
}

Routine nest(int* count) {
    co_await until([count] { return *count > 0; });
    co_await tick(count, 0);
}

TEST_F(SceneTest, RoutinesNestAndEndWithTheirObjectOrHandle) {
    int count = 0;
    RoutineHandle nested = newComponent().run(nest(&count));
    runFrames(3);
    Component& owner = newComponent();
    EXPECT_FALSE(owner.run(hideSelf(&owner.object(), &count)).running());
    runFrames(3);
    // hideSelf made it 1. Of the three frames, the first ends nest's wait for a positive count and
    // the other two tick, giving 3.
    EXPECT_EQ(count, 3);
    // Stopping the outer handle must also stop the tick it is waiting on.
    nested.stop();
    owner.run(tick(&count, 0));
    owner.object().destroyNow();
    runFrames(3);
    EXPECT_EQ(count, 3);
}

} // namespace
} // namespace thistlecap
