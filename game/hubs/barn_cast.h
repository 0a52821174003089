// Who lives in the barn, and the activity that each leads to.
#pragma once

#include "game/hubs/hub.h"
#include "game/ui/habits.h"

namespace pasture::barn {

// Describes the barn's inhabitants as constant data: skeleton, place, idle habits, the clip that
// answers a tap, and the number of the activity that follows. The barn screen casts each role once
// and later reads the activity through the character's role pointer. The numbers 8 to 18 are each
// used once, and the old man alone has none. A field that is left out takes the default of Role,
// so a missing z or reactionSeconds is a value too.
inline constexpr Role kittyRole{
    .skeleton = "Character_2",
    .loadScale = 0.18F,
    .placement = {.at = {85, 538}, .scale = mirrored(axisScale), .z = 1},
    .habits = habits::kitty,
    .idleStart = 0,
    .reaction = "Pillow_Fight",
    .activity = 8,
};
// With no activity to open, a tap on him ends in the reaction and a sound. tapCharacters picks him
// out by the address of this object. One clip may fill several of the four habit slots, as
// Ideal_EB does here.
inline constexpr Role oldManRole{
    .skeleton = "Old_Man",
    .placement = {.at = {260, 484}, .z = 1},
    .habits = IdleHabits{"Ideal", "Ideal_EB", {"Ideal_EB", "Ideal_EB", "Ideal", "Ideal_EB"}, 0.9F},
    .reaction = "Tap",
    .reactionSeconds = 7,
};
inline constexpr Role roosterRole{
    .skeleton = "Rooster",
    .loadScale = 0.13F,
    .placement = {.at = {547, 508}, .z = 1},
    .habits = IdleHabits{"idle",
                         "idle_eb",
                         {"idle_stand_looking_left_up", "idle_stand_looking_left_down",
                          "idle_stand_looking_right_down", "idle_stand_looking_right_up"}},
    .reaction = "happy tap",
    .reactionSeconds = 1,
    .activity = 13,
};
// The shadow has its own offset from the character, so a change of loadScale may call for a new
// offset as well.
inline constexpr Role dogRole{
    .skeleton = "dog",
    .loadScale = 0.22F,
    .placement = {.at = {863, 489}, .z = 1},
    .shadow = {"ph2_lvl_dog_shadow.png", {3, 4}},
    .habits = habits::dog,
    .reaction = "happy_animation_EB",
    .reactionSeconds = 2.5F,
    .activity = 18,
};
inline constexpr Role henRole{
    .skeleton = "Hen",
    .loadScale = 0.14F,
    .placement = {.at = {646, 326}, .z = 1},
    .habits = habits::hen,
    .reaction = "Laugh",
    .reactionSeconds = 2.5F,
    .activity = 14,
};
// The donkey and the horse have two parts to play: they are handed to the feed machines and also
// stand in the list of characters that a tap tries.
inline constexpr Role donkeyRole{
    .skeleton = "Donkey",
    .loadScale = 0.09F,
    .placement = {.at = {713, 166}, .z = 2},
    .shadow = {"ph2_lvl_donkey_shadow.png", {3, 4}},
    .habits = habits::donkey,
    .reaction = "idle_stand_foot_tab",
    .reactionSeconds = 2,
    .activity = 15,
};
inline constexpr Role horseRole{
    .skeleton = "horse",
    .loadScale = 0.11F,
    .placement = {.at = {368, 136}, .z = 2},
    .shadow = {"ph2_lvl_hourse_shadow.png", {3, 4}},
    .habits = IdleHabits{"idle_stand",
                         "idle_stand_iblink",
                         {"idle_stand_looking_left_up", "idle_stand_looking_left_down",
                          "idle_stand_looking_right", "idle_stand_looking_right_down"},
                         0.85F},
    .reaction = "sad_stand_looking_right_down",
    .activity = 12,
};
// The tractor idles with a single clip, so that clip fills the blink slot and all four of the
// others. Whichever is picked, the picture goes on unchanged.
inline constexpr Role tractorRole{
    .skeleton = "blue tractor",
    .loadScale = 0.12F,
    .placement = {.at = {41, 202}, .z = 1},
    .shadow = {"ph2_lvl_tractor_shadow.png", {4, 29}},
    .habits = IdleHabits{"ideal", "ideal", {"ideal", "ideal", "ideal", "ideal"}, 0.75F},
    .reaction = "carrying_hay",
    .activity = 9,
};
// Shares its skeleton, habits and reaction with the shearing sheep, but leads to activity 16
// instead of 10 and is loaded larger, at 0.3 against 0.25.
inline constexpr Role feedingSheepRole{
    .skeleton = "Sheep",
    .loadScale = 0.3F,
    .placement = {.at = {823, 71}, .z = 2},
    .shadow = {"ph2_lvl_sheep_shadow.png", {-20, 5}},
    .habits = habits::sheep,
    .reaction = "2 legs lift with blinks",
    .activity = 16,
};
inline constexpr Role pigRole{
    .skeleton = "pig",
    .loadScale = 0.15F,
    .placement = {.at = {237, 91}, .z = 2},
    .shadow = {"ph2_lvl_pig_shadow.png", {3, 4}},
    .habits = habits::pig,
    .reaction = "jump_happy_EB",
    .activity = 11,
};
// No z is given, unlike the 1 or 2 of the animals around it. The clip name is passed on as
// written, so the space before _EB is part of it.
inline constexpr Role cowRole{
    .skeleton = "foodCow",
    .loadScale = 0.11F,
    .placement = {.at = {846, 282}},
    .shadow = {"ph2_lvl_cow_sadow.png", {3, 4}},
    .habits = habits::cow,
    .reaction = "Ideal_tail_up _EB",
    .activity = 17,
};
// The z is left out on purpose of its stall: buildWalls casts this sheep between two walls, and a
// z of 2, like the feeding sheep's, would lift it in front of them.
inline constexpr Role shearingSheepRole{
    .skeleton = "Sheep",
    .loadScale = 0.25F,
    .placement = {.at = {192, 276}, .scale = mirrored(axisScale)},
    .shadow = {"ph2_lvl_sheep_shadow.png", {-5, 0}},
    .habits = habits::sheep,
    .idleStart = 0,
    .reaction = "2 legs lift with blinks",
    .activity = 10,
};

} // namespace pasture::barn
