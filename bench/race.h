// Times two pieces of work against each other. Only their ratio means much from one machine to the next.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

using Work = std::function<void()>;

// Both in one unit: milliseconds, unless it is said otherwise.
struct Comparison {
    double ours = 0;
    double yardstick = 0;

    [[nodiscard]] double ratio() const { return ours / yardstick; }
};

[[nodiscard]] double millisecondsOf(const Work& work);
[[nodiscard]] double median(std::vector<double> values);

// The medians. The two take turns, so that whatever else loads the machine slows both alike.
[[nodiscard]] Comparison race(const Work& ours, const Work& yardstick, int rounds);

} // namespace bench
