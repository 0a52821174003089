// Plays the tractor field work.
#pragma once

#include "tests/support/play.h"

namespace pasture::test {

inline constexpr Vec2 lowerStrip = design(512, 150);
inline constexpr Vec2 upperStrip = design(512, 390);

// Taps wherever the hand points, through to the last voice.
void playField(Play& play);

} // namespace pasture::test
