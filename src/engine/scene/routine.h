#pragma once

#include "engine/core/ref.h"

#include <coroutine>
#include <type_traits>

namespace thistlecap {

class RunningRoutine;

/// Timed behaviour written as a coroutine. It does nothing until a component runs it, or another
/// routine awaits it. A routine takes its arguments by value, and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Awaiting a routine runs it to its end, as a part of the one that waits.
    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame frame_;
};

/// A pause of a routine. Each lasts at least one frame, but for the wait for a physics step.
struct [[nodiscard]] Wait {
    enum class Clock { Game, Real, Step };
    Clock clock = Clock::Game;
    float length = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

/// Waits in game time. A chain of waits carries its remainder, and so does not drift.
inline Wait seconds(float length) {
    return {Wait::Clock::Game, length};
}
/// Waits in real time, also while the game is paused.
inline Wait realSeconds(float length) {
    return {Wait::Clock::Real, length};
}
/// Waits exactly one frame, also while the game is paused.
inline Wait nextFrame() {
    return {};
}
/// Waits until the end of the next physics step.
inline Wait nextStep() {
    return {Wait::Clock::Step};
}

/// Waits frame by frame until the condition holds; not at all if it holds now.
template <class Condition>
Routine until(Condition holds) {
    // g++ 12 destroys the captures of a lambda twice when it is written inside a co_await.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture only this, references and numbers");
    while (!holds())
        co_await nextFrame();
}

/// Lets a routine be stopped from outside.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine);

    bool running() const { return life_.lasts(); }
    /// Ends the routine where it waits. Does nothing if it has ended.
    void stop();

private:
    RunningRoutine* routine_ = nullptr;
    Life life_;
};

} // namespace thistlecap
