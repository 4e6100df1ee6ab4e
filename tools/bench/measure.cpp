/*
 * Plays scenes through a `Driver` and times them frame by frame. `timeFrame` is the basic step,
 * and `warmUp` runs it for frames whose costs are thrown away. `measureScene` brackets the play
 * with two runs of the same plain floor scene, so that a play scene can be judged against what the
 * machine manages at that moment. Loads are timed by listeners on scene changes, while
 * `measureWork` and `measureMemory` each use a driver of their own.
 */
#include "bench/measure.h"

#include "driver/driver.h"
#include "driver/monkey.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/stage.h"
#include "engine/scene/scenes.h"

#include <sys/resource.h>

namespace thistlecap::bench {
namespace {

constexpr const char* mainMenu = "sahne";
/// Outlasts the countdown that opens a game.
constexpr float leadIn = 3;
constexpr int warmUpFrames = 10;
constexpr int floorFrames = 30;
constexpr int repeats = 3;

void buildFloor(Scene& scene) {
    constexpr int smallSprites = 200;
    constexpr float smallSize = 64;
    const Picture picture = "icon";
    Object& canvas = scene.add("floor");
    canvas.add<Canvas>();
    canvas.child("backdrop").add<Sprite>(picture, Stage::design);
    Random scatter;
    for (int i = 0; i < smallSprites; ++i) {
        const Vec2 place{scatter.between(-0.5f, 0.5f), scatter.between(-0.5f, 0.5f)};
        // Each coordinate stays within half of the design size less 32 units, half a small sprite,
        // so that a sprite at the border is not cut off.
        canvas.child("sprite").at(place * (Stage::design - smallSize)).add<Sprite>(picture, smallSize);
    }
}

// One stopwatch is read three times, so the readings add up: `whole` contains `game`, and `game`
// contains `update`. The renderer's own waiting is taken out of `game`: if submission ends at 5 ms
// and 3 ms of that was waiting, `game` is 2. Handlers of `afterFrame` run inside `frames` and
// would count as update.
FrameCost timeFrame(Driver& driver) {
    Renderer& renderer = driver.renderer();
    const Stopwatch watch;
    driver.frames();
    const Elapsed updated = watch.elapsed();
    renderer.draw();
    const Elapsed submitted = watch.elapsed();
    renderer.finish();
    const Elapsed finished = watch.elapsed();
    return {.game = submitted.wall - renderer.stats().waitSeconds * 1e3,
            .gameCpu = submitted.thread - renderer.stats().waitThreadSeconds * 1e3,
            .update = updated.wall,
            .paint = renderer.stats().paintSeconds * 1e3,
            .submit = renderer.stats().driverSeconds * 1e3,
            .whole = finished.wall,
            .wholeCpu = finished.process,
            .drawCalls = renderer.stats().drawCalls};
}

void warmUp(Driver& driver) {
    for (int frame = 0; frame < warmUpFrames; ++frame)
        timeFrame(driver);
}

// Appends to the costs, so the calls before and after play fill one list of 60 frames, and its
// median covers both.
void timeFloor(Driver& driver, std::vector<FrameCost>& costs) {
    driver.load(buildFloor);
    warmUp(driver);
    for (int frame = 0; frame < floorFrames; ++frame)
        costs.push_back(timeFrame(driver));
}

/// Follows the route, drawing the first frame of each scene on the way, and times the play scene's load.
double timeEntry(Driver& driver, const shell::Game& game, const shell::Game::Route& route) {
    struct Load : Tracked {
        std::optional<Stopwatch> watch;
        double time = 0;
    } load;
    // Each scene that is left starts the watch afresh, and each first frame overwrites `time`. The
    // last change on the route leads into the play scene, so its load is the one that remains.
    scenes().left.add(load, [&] { load.watch.emplace(); });
    driver.afterFrame.add(load, [&] {
        if (!load.watch)
            return;
        driver.draw();
        // Taking the watch out makes later frames return early until the next scene change. The
        // time is read before `finish`, so waiting for the picture is not part of it.
        load.time = std::exchange(load.watch, std::nullopt)->elapsed().wall;
        driver.renderer().finish();
    });
    driver.enter(game, route);
    // The handler refers to locals of this function and must be gone before it returns. This drops
    // every other handler of the signal too.
    driver.afterFrame.clear();
    return load.time;
}

} // namespace

SceneCost measureScene(const shell::Game& game, const shell::Game::Route& route, float seconds) {
    Driver driver({.waitsForWorkers = false});
    SceneCost cost;
    timeFloor(driver, cost.floorFrames);
    driver.load(mainMenu);
    warmUp(driver);
    cost.firstLoad = timeEntry(driver, game, route);

    Monkey monkey(1);
    monkey.spares = Monkey::interruptsPlay;
    // Only recorded frames count towards the time. Entering again, the lead-in and the warm-up
    // don't, so ten seconds at 60 frames a second give about 600 samples however often play is
    // interrupted.
    while (static_cast<float>(cost.frames.size()) * GameTime::frame < seconds) {
        // Random play can end up in another scene or stop game time. The monkey's fingers are
        // lifted before the route is followed again, so that they don't mix with its taps.
        if (driver.sceneName() != route.playScene || gameTime().scale == 0) {
            monkey.letGo();
            driver.enter(game, route);
        }
        if (gameTime().sinceLoad < leadIn) {
            driver.wait(leadIn);
            warmUp(driver);
        }
        // One frame with a perspective main camera marks the whole scene for good. There may be no
        // main camera, hence the null test.
        cost.perspective = cost.perspective || (Camera::main() && !Camera::main()->orthographic);
        monkey.act();
        cost.frames.push_back(timeFrame(driver));
    }
    monkey.letGo();

    std::vector<double> loads(repeats);
    std::ranges::generate(loads, [&] { return timeEntry(driver, game, route); });
    cost.repeatedLoad = median(loads, std::identity());
    timeFloor(driver, cost.floorFrames);
    return cost;
}

// The driver is there because the engine's calls work only while one exists. Each clock gets its
// own median, so the three figures may come from different runs.
Elapsed measureWork(const shell::Game::TimedWork& work) {
    const Driver driver;
    std::vector<Elapsed> runs;
    for (int run = 0; run < repeats; ++run) {
        const Stopwatch watch;
        work.run();
        runs.push_back(watch.elapsed());
    }
    return {median(runs, &Elapsed::wall), median(runs, &Elapsed::thread), median(runs, &Elapsed::process)};
}

double measureMemory(const std::vector<std::string>& playScenes) {
    Driver driver;
    for (const std::string& playScene : playScenes) {
        driver.load(mainMenu);
        warmUp(driver);
        driver.enter(playScene);
        driver.wait(leadIn);
        warmUp(driver);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in kilobytes: 256000 becomes 250. The figure is a peak and never
    // falls, so earlier work in the process counts as well.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace thistlecap::bench
