// A hinting hand that a scene moves itself, where the hint layer's ready-made hints will not do.
#pragma once

#include "game/app/scene_layer.h"

namespace pasture {

// The rotation that turns its fingertip straight down.
inline constexpr float pointingDown = -135;

// It is placed by its fingertip, and starts hidden.
Sprite& addPointingHand(Node& parent, int z);
// It hops on the spot until it is told otherwise.
void pointAt(Sprite& hand, Vec2 point);
void withdraw(Sprite& hand);

} // namespace pasture
