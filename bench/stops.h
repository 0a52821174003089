// Everything there is to measure: each scene of the route table, and each phase of the sing-along.
#pragma once

#include "game/app/routes.h"

#include <string>
#include <vector>

namespace bench {

struct Stop {
    std::string name;
    pasture::routes::Destination destination;
    // 0 outside the sing-along.
    int phase = 0;
};

[[nodiscard]] std::vector<Stop> everyStop();
// Of the running scene, counted as in a stop.
[[nodiscard]] int runningPhase();

} // namespace bench
