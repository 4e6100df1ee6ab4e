#pragma once

#include "engine/scene/component.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace thistlecap {

/// A job's line back to the game. It is all that a job may touch besides what it owns.
class Progress {
public:
    /// Says how much is done, from 0 to 1.
    void report(float fraction) { fraction_ = fraction; }
    /// True once nobody wants the result. A long job asks often, and then returns at once.
    bool isCancelled() const { return cancelled_; }

private:
    friend class Worker;
    std::atomic<float> fraction_ = 0;
    std::atomic<bool> cancelled_ = false;
};

/// Runs one job at a time on a background thread, and calls back on the main thread.
///
///     worker.run([board](Progress& progress) { return search(board, progress); },
///                [this](Move best) { play(best); });
///
/// The job is cancelled when the worker is destroyed. Under the driver it ends in the next frame.
class Worker : public Component {
public:
    Worker();
    ~Worker() override;

    /// Starts `job(Progress&)` in place of any running one, and later hands its result to `done`.
    /// `progressed` hears each new fraction that the job reports, at most once a frame.
    template <class Job, class Done>
    void run(Job job, Done done, std::function<void(float)> progressed = {}) {
        auto result = std::make_shared<std::optional<std::invoke_result_t<Job&, Progress&>>>();
        launch([result, job = std::move(job)](Progress& line) mutable { *result = job(line); },
               [result, done = std::move(done)]() mutable { done(std::move(**result)); },
               std::move(progressed));
    }

    /// True from `run` until just before `done` is called.
    bool isBusy() const { return task_ != nullptr; }
    /// Drops the running job: waits for it to return, and calls nothing back.
    void cancel();

    void onFrame() override;
    void onDestroy() override { cancel(); }

private:
    struct Task;
    void launch(std::function<void(Progress&)> job, std::function<void()> done,
                std::function<void(float)> progressed);

    std::shared_ptr<Task> task_;
};

} // namespace thistlecap
