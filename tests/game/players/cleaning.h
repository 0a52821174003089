// Plays tractor cleaning, whole or a tool at a time.
#pragma once

#include "tests/support/play.h"

namespace pasture::test::cleaning {

enum Tool { Tyre = 1, Welder, Soap, Shower, Towel };

inline constexpr const char* dropFile = "phase2_tractorclean_showerpartical.png";

// Puts the finger down on the tool's icon.
void take(Play& play, Tool tool);
// Where the finger must be for the torch to burn the crack.
[[nodiscard]] Vec2 fingerForTorchAt(const TreeNode& crack);

// Each takes its tool, does all its work and lifts the finger.
void fitTyre(Play& play);
void weld(Play& play);
void soap(Play& play);
void shower(Play& play);
void dry(Play& play);

} // namespace pasture::test::cleaning

namespace pasture::test {

void playCleaning(Play& play);

} // namespace pasture::test
