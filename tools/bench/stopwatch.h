#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace thistlecap::bench {

/// A stretch of time, in milliseconds, by three clocks.
struct Elapsed {
    double wall = 0;
    double thread = 0;  ///< Processor time of this thread, which other programs hardly disturb.
    double process = 0; ///< Processor time of all threads, those of a software renderer included.
};

/// Measures from its creation.
class Stopwatch {
public:
    Elapsed elapsed() const {
        const Elapsed end = now();
        return {end.wall - start_.wall, end.thread - start_.thread, end.process - start_.process};
    }

private:
    static double read(clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }
    static Elapsed now() {
        return {read(CLOCK_MONOTONIC), read(CLOCK_THREAD_CPUTIME_ID), read(CLOCK_PROCESS_CPUTIME_ID)};
    }

    Elapsed start_ = now();
};

/// The value of `figure` that this share of the samples stays under. There must be a sample.
template <class Sample, class Figure>
double percentile(std::vector<Sample> samples, double share, Figure figure) {
    const auto rank = samples.begin() + static_cast<long>(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, rank, {}, figure);
    return std::invoke(figure, *rank);
}

template <class Sample, class Figure>
double median(const std::vector<Sample>& samples, Figure figure) {
    return percentile(samples, 0.5, figure);
}

} // namespace thistlecap::bench
