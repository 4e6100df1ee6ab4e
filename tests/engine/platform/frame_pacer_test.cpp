/*
 * Feeds the pacer made-up times, so that its count of due frames is checked without waiting.
 */
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace thistlecap {
namespace {

using namespace std::chrono_literals;

constexpr FramePacer::Clock::time_point start{100s};

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplay) {
    for (const int hertz : {24, 30, 60, 75, 144}) {
        FramePacer pacer(start);
        int frames = 0;
        for (int refresh = 1; refresh <= 10 * hertz; ++refresh)
            frames += pacer.takeDueFrames(start + refresh * 1'000'000'000ns / hertz);
        EXPECT_NEAR(frames, 600, 1) << hertz;
    }
}

TEST(FramePacer, ALongStallCountsAsAThirdOfASecond) {
    FramePacer pacer(start);
    // A third of a second at sixty frames a second is 20; the rest of the stall is dropped. Ten
    // milliseconds more is less than one frame.
    EXPECT_EQ(pacer.takeDueFrames(start + 9s), 20);
    EXPECT_EQ(pacer.takeDueFrames(start + 9s + 10ms), 0);
    EXPECT_EQ(pacer.takeDueFrames(pacer.next()), 1);
}

} // namespace
} // namespace thistlecap
