// What a character does while nobody plays with it: it stands, blinks and looks about.
#pragma once

#include "engine/scene/skeleton.h"

#include <array>

namespace pasture {

struct IdleHabits {
    std::string_view idle;
    std::string_view blink;
    // Played in the order first, third, second, fourth.
    std::array<std::string_view, 4> looks;
    // The loop starts over after this many times 23 seconds.
    float IdleFactor = 1;
};

// Stops the character's actions and runs the loop until they are stopped again.
void IdleAnimation(engine::Skeleton& character, const IdleHabits& habits);
// The same as a step of a sequence.
[[nodiscard]] engine::Action startIdling(engine::Skeleton& character, const IdleHabits& habits);

} // namespace pasture
