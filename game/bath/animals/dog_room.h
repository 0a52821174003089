// The things that move in the dog's room: a pot plant, a picture and a cuckoo clock.
#pragma once

#include "engine/scene/node.h"

namespace pasture::bath {

void furnishDogRoom(engine::Node& room);

} // namespace pasture::bath
