/*
 * Sets up the state that a run shares and drives each frame in a fixed order. Clocks come first,
 * then physics steps, input, game callbacks, coroutines, tweens and animators, and last the late
 * callbacks, collection and sound. Later stages therefore see what earlier ones moved in the same
 * frame.
 */
#include "engine/application.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween_runner.h"
#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/input/pointer_router.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/store/store.h"

namespace thistlecap {
namespace {

void smoothBodies() {
    // Uses the fraction that runPhysicsSteps leaves behind, so it has to run after it.
    physics().smooth(gameTime().stepFraction);
    physics2D().smooth(gameTime().stepFraction);
}

} // namespace

Application::Application(const Host& host, std::vector<SceneEntry> entries) {
    shared<Host>() = host;
    rng() = Random(host.seed);
    scenes().setEntries(std::move(entries));
    if (host.store)
        scenes().left.add([] { store().save(); });
    scenes().left.add([] {
        physics().resetSettings();
        physics2D().resetSettings();
    });
}

Application::~Application() {
    // The scene goes first, while the mixer can still take calls from components that stop their
    // sounds. A mixer lent by the host outlives this object, so its voices are ended here.
    scene().clear(true);
    mixer().stopAll();
}

void Application::frame() {
    if (scenes().settle())
        sinceLoad_ = unstepped_ = 0;
    advanceClocks();
    scene().runStarts();

    runPhysicsSteps();
    smoothBodies();

    shared<PointerRouter>().update();

    scene().runFrameCallbacks();

    shared<Scheduler>().resumeAfterFrame();
    shared<TweenRunner>().step();
    Animator::stepAll();

    scene().runLateCallbacks();
    smoothBodies(); // Again, for those that the game has moved since.

    scene().collect();
    mixer().setListener(listener());
    mixer().advance(GameTime::frame);
    if (host().store)
        store().update(GameTime::frame);
}

void Application::advanceClocks() {
    GameTime& time = gameTime();
    // A negative scale counts as 0, so game time can stand still but not run backwards.
    time.delta = GameTime::frame * std::max(time.scale, 0.f);
    sinceLoad_ += time.delta;
    unstepped_ += time.delta;
    time.sinceLoad = static_cast<float>(sinceLoad_);
    time.total += time.delta;
    time.realTotal += GameTime::frame;
    ++time.frameCount;
}

void Application::runPhysicsSteps() {
    GameTime& time = gameTime();
    // Step callbacks read the fixed step as delta; the frame's own value is put back after the
    // loop.
    const float frameDelta = std::exchange(time.delta, GameTime::step);
    // The remainder carries over: with a step of 0.02 and 0.05 waiting, two steps run, 0.01 stays
    // and stepFraction becomes 0.5.
    for (; unstepped_ >= GameTime::step; unstepped_ -= GameTime::step) {
        scene().runStepCallbacks();
        physics().step(GameTime::step);
        physics2D().step(GameTime::step);
        shared<Scheduler>().resumeAfterStep();
    }
    time.delta = frameDelta;
    time.stepFraction = static_cast<float>(unstepped_ / GameTime::step);
}

} // namespace thistlecap
