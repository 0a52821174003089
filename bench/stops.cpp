// Lists the stops from the route table.
#include "bench/stops.h"

#include "engine/scene/director.h"
#include "game/rhyme/sing_along.h"

namespace bench {

using namespace pasture;

// Builds the list of stops that the bench measures and the journey probe travels through, and
// tells which phase of the sing-along is running. Callers compare that phase with a stop's own to
// know when they have arrived.
std::vector<Stop> everyStop() {
    std::vector<Stop> stops{{"title", routes::title}};
    for (int number = 1; number <= routes::hubCount; ++number) {
        stops.push_back({"hub " + std::to_string(number), routes::hub(number)});
    }
    for (int number = 1; number <= routes::activityCount; ++number) {
        const std::string name = "activity " + std::to_string(number);
        if (routes::hasTwoScenes(number)) {
            stops.push_back({name + " 1", routes::activity(number, routes::Alternative::First)});
            stops.push_back({name + " 2", routes::activity(number, routes::Alternative::Second)});
        } else {
            stops.push_back({name, routes::activity(number)});
        }
    }
    // The phases share one destination and must stay in rising order: the journey goes there once,
    // at phase 1, and then waits for each later phase in turn.
    for (int phase = 1; phase <= Ryms_P2::phaseCount; ++phase) {
        stops.push_back({"rhyme " + std::to_string(phase), routes::rhyme, phase});
    }
    return stops;
}

// Needs a running scene and looks only at its direct children. The 0 for other scenes equals the
// phase of their stops, so a wait for such a stop ends at once.
int runningPhase() {
    for (const NodeRef& layer : director().runningScene()->children()) {
        if (const auto* singAlong = dynamic_cast<const Ryms_P2*>(layer.get())) {
            return singAlong->phase();
        }
    }
    return 0;
}

} // namespace bench
