#pragma once

#include "engine/scene/routine.h"

#include <memory>
#include <vector>

namespace thistlecap {

class Component;

/// A routine that has been started, and what it waits for.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(const Component& owner, Routine routine);

    void pause(Wait wait, std::coroutine_handle<> innermost);
    void stop() { expire(); }

private:
    friend class Scheduler;
    void resume();
    /// Lets this frame's time pass, and tells whether the wait is over.
    bool waitIsOver();

    const Component* owner_;
    Routine routine_;
    std::coroutine_handle<> innermost_;
    Wait wait_;
    long pausedInFrame_ = 0;
    float overshoot_ = 0;
    bool timed_ = false;
};

/// Resumes routines in the order in which they paused.
class Scheduler {
public:
    RoutineHandle start(const Component& owner, Routine routine);
    void stopAllOf(const Component& owner);

    void resumeAfterFrame();
    void resumeAfterStep();
    /// Frees the routines that have ended. None may be executing.
    void sweep();

private:
    void resume(std::unique_ptr<RunningRoutine> routine);
    template <class Test>
    void resumeWhere(Test isDue);

    std::vector<std::unique_ptr<RunningRoutine>> paused_;
    std::vector<RunningRoutine*> executing_;
};

} // namespace thistlecap
