// Plays whichever feeding view is open.
#pragma once

#include "tests/support/play.h"

namespace pasture::test {

// Where the animal's mouth is drawn.
[[nodiscard]] Vec2 drawnMouth(Play& play);
// Slots count from 1, at the top of the panel.
[[nodiscard]] TreeNode foodIcon(Play& play, int slot);

void waitForTheFoods(Play& play);
// Carries a food to the mouth and lifts the finger.
void offerFood(Play& play, int slot);
void waitForFoodToReturn(Play& play, int slot);
void playFeeding(Play& play);

} // namespace pasture::test
