// Launch time and memory, from running the game and a bare window as processes of their own.
#pragma once

#include "bench/race.h"

#include <optional>

namespace bench {

// Both need a display, and give nothing if a probe fails.

// From the start of the process to its first frame.
[[nodiscard]] std::optional<Comparison> measureLaunch();
// Peak resident memory, in MiB.
[[nodiscard]] std::optional<Comparison> measureJourneyMemory();

} // namespace bench
