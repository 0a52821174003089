// Interleaved timing.
#include "bench/race.h"

#include <algorithm>
#include <chrono>

namespace bench {

// Measures work by the steady clock, which changes of the system time cannot disturb, and reduces
// repeated timings to medians, so that a few slow rounds hardly move the result.
double millisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Needs at least one value. For an even count it takes the upper of the middle two: of 200 values,
// the 101st smallest.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

Comparison race(const Work& ours, const Work& yardstick, int rounds) {
    std::vector<double> ourTimes;
    std::vector<double> yardstickTimes;
    for (int round = 0; round < rounds; ++round) {
        ourTimes.push_back(millisecondsOf(ours));
        yardstickTimes.push_back(millisecondsOf(yardstick));
    }
    return {.ours = median(ourTimes), .yardstick = median(yardstickTimes)};
}

} // namespace bench
