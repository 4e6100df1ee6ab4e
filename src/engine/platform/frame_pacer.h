#pragma once

#include <algorithm>
#include <chrono>

namespace thistlecap {

/// Turns real time into frames of exactly a sixtieth of a second, whatever the display's rate.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int framesPerSecond = 60;

    explicit FramePacer(Clock::time_point now) : next_(now) {}

    /// Takes the frames that are due. One long stall counts as a third of a second.
    int takeDueFrames(Clock::time_point now) {
        next_ = std::max(next_, now - (mostAtOnce - 1) * frame);
        int due = 0;
        for (; next_ <= now; next_ += frame)
            ++due;
        return due;
    }

    /// When the next frame falls due.
    Clock::time_point next() const { return next_; }

private:
    static constexpr Clock::duration frame = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    static constexpr int mostAtOnce = framesPerSecond / 3;

    Clock::time_point next_;
};

} // namespace thistlecap
