// Plays the cycle race.
#pragma once

#include "tests/support/play.h"

namespace pasture::test {

// Waits for the start and puts a finger on the knob. Gives the place where the knob rests.
Vec2 takeTheKnob(Play& play);
// Pedals until the race is won, and lets go.
void playRace(Play& play);

} // namespace pasture::test
