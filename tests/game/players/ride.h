// Plays the horse ride, whole or a barrel at a time.
#pragma once

#include "tests/support/play.h"

namespace pasture::test {

inline constexpr const char* riddenHorse = "Horse_rider.json";
inline constexpr int barrelsInARide = 17;

void closeRideHint(Play& play);
// Until the horse is so many seconds from running into the next barrel.
void approachBarrel(Play& play, float seconds);
void jumpBarrel(Play& play, float secondsEarly = 0.38F);
// Ends when the result board has grown.
void playRide(Play& play);

} // namespace pasture::test
