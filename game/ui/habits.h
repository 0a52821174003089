// How the characters that appear in more than one scene pass the time.
#pragma once

#include "game/ui/idle_loop.h"

namespace pasture::habits {

// Holds, for each recurring character, the animation names that `IdleAnimation` plays and the
// factor that sets how long a round lasts. Spelling and case differ between characters, so a name
// cannot be carried over from one to another. The sun uses its idle animation for the blink too,
// and its round lasts 0.7 * 23 = 16.1 s.
inline constexpr IdleHabits sun{"Ideal", "Ideal", {"Ideal", "Ideal", "Lookaround", "Lookaround"}, 0.7F};
// No factor is given, so the default of 1 applies and a round lasts 23 s.
inline constexpr IdleHabits girl{
    "Ideal", "Ideal_EB", {"Lookaround_Down", "Lookaround_Up", "Lookaround_Right", "Ideal_Happy_EB"}};
inline constexpr IdleHabits sheep{
    "ideal",
    "ideal happy with blinks",
    {"normal_idle_left_up", "normal_idle_left_down", "normal_idle_left", "normal_idle_right"},
    0.45F};
inline constexpr IdleHabits kitty{"Idle", "Idle_EB", {"Up", "Down", "Left", "Right"}};
inline constexpr IdleHabits dog{"idle", "idle_EB", {"up", "down_EB", "left_EB", "right_down"}, 0.9F};
inline constexpr IdleHabits hen{"Ideal", "Ideal_EB", {"look around", "pain", "left", "right"}};
// The looks are not played as listed: the left view comes second, and `Eating_Cap` third.
inline constexpr IdleHabits donkey{
    "idle_stand",
    "idle_stand_iblink",
    {"idle_stand_foot_tab", "Eating_Cap", "idle_stand_left_view", "idle_stand_right_view"},
    0.75F};
inline constexpr IdleHabits pig{"idle",
                                "idle_Eb",
                                {"idle_normal_up_side_Eb", "idle_normal_down_side_Eb",
                                 "idle_normal_left_side_Eb", "idle_normal_right_side_Eb"},
                                0.9F};
inline constexpr IdleHabits cow{
    "Ideal",
    "Ideal_EB",
    {"Happy_look_up_EB", "Ideal_look_down_EB", "Ideal_look_left", "Happy_look_up"},
    0.93F};

} // namespace pasture::habits
