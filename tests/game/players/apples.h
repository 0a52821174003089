// Plays apple picking.
#pragma once

#include "tests/support/play.h"

namespace pasture::test {

inline constexpr const char* appleFile = "phase3_girlapple_apple.png";
inline constexpr const char* appleBasketFile = "phase3_girlapplebasket-top.png";

// Carries one of the apples that still hang on the tree to the basket.
void pickAnApple(Play& play);
void playApples(Play& play);

} // namespace pasture::test
