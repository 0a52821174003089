// The life behind the field: a girl on her bicycle and a family of ducks, to and fro for ever.
#pragma once

#include "engine/scene/node.h"

namespace pasture {

void addCycleGirl(engine::Node& field);
void addDucks(engine::Node& field);

} // namespace pasture
