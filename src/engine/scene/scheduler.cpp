/*
 * Runs routines for their owners and resumes each when its wait is over. A Wait at any depth of
 * nested routines reports to the one RunningRoutine at the top, which remembers the innermost
 * frame. The scheduler takes it out of paused_ to resume it, lists it in executing_ meanwhile and
 * queues it again at the back. Ended ones stay queued until sweep.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/game_time.h"

#include <algorithm>

namespace thistlecap {

Routine::~Routine() {
    if (frame_)
        frame_.destroy();
}

Routine::Frame Routine::await_suspend(Frame caller) {
    // Handing running down lets a Wait inside the awaited routine find its RunningRoutine. The
    // caller is stored for final_suspend, which continues it.
    frame_.promise().running = caller.promise().running;
    frame_.promise().caller = caller;
    return frame_;
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().running->pause(*this, frame);
}

RoutineHandle::RoutineHandle(RunningRoutine& routine) : routine_(&routine), life_(routine.life()) {}

void RoutineHandle::stop() {
    // The life is checked first, because routine_ may point to something already freed.
    if (running())
        routine_->stop();
}

RunningRoutine::RunningRoutine(const Component& owner, Routine routine)
    : owner_(&owner), routine_(std::move(routine)), innermost_(routine_.frame_) {
    // The promise keeps this address, so a RunningRoutine must stay where it was made.
    routine_.frame_.promise().running = this;
}

void RunningRoutine::pause(Wait wait, std::coroutine_handle<> innermost) {
    timed_ = wait.length > 0;
    // The overshoot of the last wait shortens this one. At 1/60 s a frame, seconds(0.025) ends
    // after two frames, 0.0083 late; a second one then starts at 0.0167 and ends after one, so
    // both take exactly 0.05.
    wait_ = {wait.clock, timed_ ? wait.length - overshoot_ : 0};
    overshoot_ = 0;
    innermost_ = innermost;
    pausedInFrame_ = gameTime().frameCount;
}

void RunningRoutine::resume() {
    // Only the innermost frame may be resumed; the outer ones are suspended until it returns to
    // them.
    innermost_.resume();
    if (routine_.frame_.done())
        stop();
}

bool RunningRoutine::waitIsOver() {
    const GameTime& time = gameTime();
    // Step waits are left to resumeAfterStep. The frame check makes other waits last into another
    // frame.
    if (wait_.clock == Wait::Clock::Step || pausedInFrame_ == time.frameCount)
        return false;
    if (!timed_)
        return true;
    const float passed = wait_.clock == Wait::Clock::Real ? GameTime::frame : time.delta;
    wait_.length -= passed;
    constexpr float roundingSlack = 1e-4f;
    // While the clock stands still no timed wait ends, even if the carried time has used it up.
    if (passed == 0 || wait_.length > roundingSlack)
        return false;
    // The carry is capped at one frame, or a chain of waits shorter than a frame would pile up an
    // ever larger debt.
    overshoot_ = std::min(-wait_.length, passed);
    return true;
}

RoutineHandle Scheduler::start(const Component& owner, Routine routine) {
    auto running = std::make_unique<RunningRoutine>(owner, std::move(routine));
    // The handle is made before the move. The routine then runs at once up to its first wait, so
    // it may have ended when start returns.
    RoutineHandle handle(*running);
    resume(std::move(running));
    return handle;
}

void Scheduler::stopAllOf(const Component& owner) {
    // Stopped routines are not erased here, because a resumeWhere loop may be going through
    // paused_ by index. Its gaps are null.
    for (const auto& routine : paused_)
        if (routine && routine->owner_ == &owner)
            routine->stop();
    for (RunningRoutine* routine : executing_)
        if (routine->owner_ == &owner)
            routine->stop();
}

void Scheduler::resume(std::unique_ptr<RunningRoutine> routine) {
    // Works as a stack, since a running routine may start another.
    executing_.push_back(routine.get());
    routine->resume();
    executing_.pop_back();
    paused_.push_back(std::move(routine));
}

template <class Test>
void Scheduler::resumeWhere(Test isDue) {
    // A resumed routine leaves a gap and queues up again at the back, beyond this round's reach.
    for (std::size_t i = 0, count = paused_.size(); i < count; ++i)
        if (paused_[i] && paused_[i]->alive() && isDue(*paused_[i]))
            resume(std::move(paused_[i]));
}

// Meant for one call a frame, because each waitIsOver test takes the frame's time off the wait.
void Scheduler::resumeAfterFrame() {
    resumeWhere([](RunningRoutine& routine) { return routine.waitIsOver(); });
}

void Scheduler::resumeAfterStep() {
    resumeWhere([](const RunningRoutine& routine) { return routine.wait_.clock == Wait::Clock::Step; });
}

// Erasing shifts the indices, so this must not run inside a resumeWhere.
void Scheduler::sweep() {
    std::erase_if(paused_, [](const auto& routine) { return !routine || !routine->alive(); });
}

} // namespace thistlecap
