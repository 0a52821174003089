// Plays the camp fire and the tent, whole or a stage at a time. Each stage waits for its own pieces.
#pragma once

#include "tests/support/play.h"

#include <array>

namespace pasture::test {

void playCampFire(Play& play);
void stackWoods(Play& play);
void layStones(Play& play);
// Rubs to and fro over the middle of the board with the finger that is down.
void rubStick(Play& play, int moves);

inline constexpr std::array tentCorners{design(811, 202), design(228, 653), design(811, 653),
                                        design(228, 202)};

void playTent(Play& play);
void unrollTent(Play& play);
void insertSticks(Play& play);
void setNails(Play& play);
// Returns as the last strike begins.
void hammerNails(Play& play);
void liftTent(Play& play);
void layBedding(Play& play);

} // namespace pasture::test
