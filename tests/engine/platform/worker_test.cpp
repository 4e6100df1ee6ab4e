/*
 * Runs jobs on a worker inside a driven game and checks which thread each part runs on. Progress
 * and results reach the main thread while the driver runs frames, so nothing is heard before
 * game.frames is called.
 */
#include "engine/platform/worker.h"

#include "driver/driver.h"

#include <gmock/gmock.h>

#include <thread>

namespace thistlecap {
namespace {

Worker& loadWorker(Driver& game) {
    game.load([](Scene& scene) { scene.add("thinker").add<Worker>(); });
    return game.the<Worker>();
}

TEST(Worker, WorksElsewhereAndCallsBackOnTheMainThread) {
    Driver game;
    Worker& worker = loadWorker(game);
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> heard;

    worker.run(
        [](Progress& progress) {
            progress.report(1);
            return std::this_thread::get_id();
        },
        [&](std::thread::id jobThread) {
            EXPECT_NE(jobThread, mainThread);
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            heard.emplace_back("done");
            // Starting a job from the callback of the last one must work, so the worker has to be
            // free again by then.
            worker.run([](Progress&) { return "next"; }, [&](const char* word) { heard.emplace_back(word); });
        },
        [&](float) { heard.emplace_back("progress"); });
    game.frames(2);

    EXPECT_THAT(heard, testing::ElementsAre("progress", "done", "next"));
    EXPECT_FALSE(worker.isBusy());
}

TEST(Worker, FramesGoOnDuringAJobAndLeavingTheSceneCancelsIt) {
    // The job below ends only on cancellation, so a driver that waited for it would hang.
    Driver game({.waitsForWorkers = false});
    Worker& worker = loadWorker(game);
    bool returned = false;
    worker.run(
        [&](Progress& progress) {
            while (!progress.isCancelled())
                std::this_thread::yield();
            return returned = true;
        },
        [](bool) { ADD_FAILURE() << "a cancelled job called back"; });

    game.frames(5);
    EXPECT_TRUE(worker.isBusy());
    game.load([](Scene&) {});
    // The flag is set on the job's thread. Reading it here relies on the scene change having
    // waited for the job to return.
    EXPECT_TRUE(returned);
}

} // namespace
} // namespace thistlecap
