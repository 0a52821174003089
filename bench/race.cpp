// Interleaved timing, and its report.
#include "bench/race.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {
namespace {

double millisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

RaceResult race(const Work& ours, const Work& yardstick, int rounds) {
    std::vector<double> ourTimes;
    std::vector<double> yardstickTimes;
    for (int round = 0; round < rounds; ++round) {
        ourTimes.push_back(millisecondsOf(ours));
        yardstickTimes.push_back(millisecondsOf(yardstick));
    }
    return {.ours = median(ourTimes), .yardstick = median(yardstickTimes)};
}

bool report(std::string_view what, RaceResult result, double limit) {
    const double ratio = result.ours / result.yardstick;
    std::printf("%-44s %7.2f ms / %7.2f ms = %5.2f  (at most %.2f)%s\n", std::string(what).c_str(),
                result.ours, result.yardstick, ratio, limit, ratio <= limit ? "" : "  MISSED");
    return ratio <= limit;
}

} // namespace bench
