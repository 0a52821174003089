// What a scene, or a phase of the sing-along, costs to build and to run while nobody touches it.
#pragma once

#include "bench/stops.h"
#include "bench/windows.h"

#include <optional>

namespace bench {

struct SceneCosts {
    std::string name;
    // From the request to the end of the first drawn frame, against one reference frame.
    Comparison build;
    // A tick and its drawing, against one reference frame.
    Comparison frame;
    // The sixtieth of a second that a tick stands for, against the mean time that it takes.
    Comparison logicSpeed;
};

// Nothing if the stop cannot be reached, or asks for a file that the pack lacks.
[[nodiscard]] std::optional<SceneCosts> measureStop(const Stop& stop, const EngineWindow& window,
                                                    const Work& yardstick);

} // namespace bench
