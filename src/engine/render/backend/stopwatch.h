#pragma once

#include <chrono>
#include <ctime>

namespace thistlecap {

/// Adds the length of its own life, in seconds, to a total, and the processor time that this thread
/// spent in it to another, where asked and where the system tells it.
class Stopwatch {
public:
    explicit Stopwatch(double& total, double* threadTotal = nullptr)
        : total_(total), threadTotal_(threadTotal), threadStart_(threadSeconds()) {}
    ~Stopwatch() {
        total_ += std::chrono::duration<double>(Clock::now() - start_).count();
        if (threadTotal_)
            *threadTotal_ += threadSeconds() - threadStart_;
    }
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

private:
    using Clock = std::chrono::steady_clock;

    static double threadSeconds() {
#ifdef CLOCK_THREAD_CPUTIME_ID
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
#else
        return 0;
#endif
    }

    double& total_;
    double* threadTotal_;
    double threadStart_;
    Clock::time_point start_ = Clock::now();
};

} // namespace thistlecap
