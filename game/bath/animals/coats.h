// Where dirt, foam and drops lie on each animal.
#pragma once

#include "game/bath/coat.h"

namespace pasture::bath {

[[nodiscard]] CoatPlan puppyCoat();
[[nodiscard]] CoatPlan pigCoat();
[[nodiscard]] CoatPlan donkeyCoat();
[[nodiscard]] CoatPlan kittyCoat();
[[nodiscard]] CoatPlan dogCoat();
[[nodiscard]] CoatPlan henCoat();
[[nodiscard]] CoatPlan horseCoat();
[[nodiscard]] CoatPlan cowCoat();
[[nodiscard]] CoatPlan sheepCoat();

} // namespace pasture::bath
