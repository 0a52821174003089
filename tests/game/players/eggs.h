// Plays egg catching.
#pragma once

#include "tests/support/play.h"

namespace pasture::test {

inline constexpr const char* eggBasketFile = "phase2_rockstaregg_basket-back.png";

// Ends with the result board fully grown.
void playEggs(Play& play);

} // namespace pasture::test
