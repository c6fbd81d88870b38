// Timings of many runs of one operation, printed as the benchmarks print them.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace pellora {

using Clock = std::chrono::steady_clock;

inline double microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

template <typename Operation> Clock::duration timed(Operation&& operation) {
    const Clock::time_point start = Clock::now();
    operation();
    return Clock::now() - start;
}

// Median, mean, 99th percentile and worst of many timings of one operation. On a shared machine the
// worst is often a descheduling; the percentile shows what a player would meet.
class Timing {
public:
    void add(Clock::duration duration) { durations_.push_back(duration); }

    // In microseconds; 0 without timings.
    double median() {
        if (durations_.empty()) {
            return 0.0;
        }
        std::sort(durations_.begin(), durations_.end());
        return microseconds(durations_[durations_.size() / 2]);
    }

    // One line: `what`, then the four figures in microseconds. Prints nothing without timings.
    void print(const char* what) {
        if (durations_.empty()) {
            return;
        }
        std::sort(durations_.begin(), durations_.end());
        Clock::duration total{};
        for (const Clock::duration duration : durations_) {
            total += duration;
        }
        std::printf("  %-32s median %8.3f  mean %9.3f  99%% %9.3f  worst %9.3f us\n", what, median(),
                    microseconds(total) / static_cast<double>(durations_.size()),
                    microseconds(durations_[durations_.size() * 99 / 100]), microseconds(durations_.back()));
    }

private:
    std::vector<Clock::duration> durations_;
};

} // namespace pellora
