// Plays the fishing scene.
#pragma once

#include "tests/support/play.h"

namespace pasture::test {

inline constexpr Vec2 openWater = design(300, 200);

// Holds the line down until a fish has been landed, and lets go.
void catchAFish(Play& play);
void playFishing(Play& play);

} // namespace pasture::test
