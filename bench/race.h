// Times two pieces of work against each other. Only their ratio means much from one machine to the next.
#pragma once

#include <functional>
#include <string_view>

namespace bench {

using Work = std::function<void()>;

// The medians, in milliseconds.
struct RaceResult {
    double ours = 0;
    double yardstick = 0;
};

// The two take turns, so that whatever else loads the machine slows both alike.
[[nodiscard]] RaceResult race(const Work& ours, const Work& yardstick, int rounds);

// Prints a line of the table. True when the ratio is at most `limit`.
bool report(std::string_view what, RaceResult result, double limit);

} // namespace bench
