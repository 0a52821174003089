// Two insects that fly to and fro across a scene, for ever.
#pragma once

#include "engine/scene/node.h"

namespace pasture {

struct InsectFlight {
    // The design heights at which they set off, one from each side. They cross on the way.
    float fromLeft = 0;
    float fromRight = 0;
    // How many of the five pictures the wing beat uses.
    int wingFrames = 5;
};

void releaseInsects(engine::Node& layer, const InsectFlight& flight);

} // namespace pasture
