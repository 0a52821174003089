// A child who does exactly what the hinting hand does.
#pragma once

#include "tests/support/play.h"

namespace pasture::test {

// Watches one whole stroke of a hand that slides and vanishes, and makes it too. The finger stays down.
void copyTheHand(Play& play);

} // namespace pasture::test
