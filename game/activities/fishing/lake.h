// The scenery of the fishing scene: sky, birds, shore, water and weed.
#pragma once

#include "engine/scene/node.h"

namespace pasture {

// All of it lies at z 0, so whatever is added later is in front.
void addLake(engine::Node& layer);

} // namespace pasture
