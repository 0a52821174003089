// The fifteen clouds that drift over the title screen and through the sing-along.
#pragma once

#include "engine/scene/node.h"

namespace pasture {

// Adds them to `sky` at z 0 and starts their endless drift to the left.
void Cloud_RunAction(engine::Node& sky);

} // namespace pasture
