// Plays sheep shearing.
#pragma once

#include "tests/support/play.h"

namespace pasture::test {

inline constexpr const char* scissorButtonFile = "phase2shiphaircut_scissor-button.png";

// The tufts that are still on the sheep.
[[nodiscard]] std::vector<TreeNode> uncutTufts(Play& play);
// Where the finger must be for the blades to be at `point`.
[[nodiscard]] Vec2 fingerForBladesAt(Vec2 point);
void playShearing(Play& play);

} // namespace pasture::test
