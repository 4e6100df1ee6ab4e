/*
 * Runs a job through `std::async` and polls it once a frame, so the callbacks run on the thread
 * that calls `onFrame`. The job reports through atomic values in the task; launching, cancelling
 * or destroying first waits for a running job to return.
 */
#include "engine/platform/worker.h"

#include "engine/platform/services.h"

#include <chrono>
#include <future>

namespace thistlecap {

struct Worker::Task {
    Progress progress;
    float reported = 0;
    std::function<void()> done;
    std::function<void(float)> progressed;
    std::future<void> running;
};

Worker::Worker() = default;

Worker::~Worker() {
    cancel();
}

void Worker::launch(std::function<void(Progress&)> job, std::function<void()> done,
                    std::function<void(float)> progressed) {
    cancel();
    task_ = std::make_shared<Task>();
    task_->done = std::move(done);
    task_->progressed = std::move(progressed);
    task_->running = std::async(std::launch::async, std::move(job), std::ref(task_->progress));
}

void Worker::cancel() {
    if (!task_)
        return;
    task_->progress.cancelled_ = true;
    task_->running.wait();
    task_.reset();
}

void Worker::onFrame() {
    // The callbacks may cancel this task or start the next one.
    const std::shared_ptr<Task> task = task_;
    if (!task)
        return;
    if (services().hasVirtualClock())
        task->running.wait();
    // Checked before the fraction is read, so a finished job's last report still reaches
    // `progressed` before `done`.
    const bool ended = task->running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;

    if (const float fraction = task->progress.fraction_; fraction != task->reported) {
        task->reported = fraction;
        if (task->progressed)
            task->progressed(fraction);
    }
    if (ended && task == task_) {
        // Cleared first so that `done` can start another job. `get` rethrows what the job threw,
        // and `done` is then skipped.
        task_.reset();
        task->running.get();
        task->done();
    }
}

} // namespace thistlecap
