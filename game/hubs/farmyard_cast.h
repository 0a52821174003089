// Who lives in the farmyard, and the activity that each leads to.
#pragma once

#include "game/hubs/hub.h"
#include "game/ui/habits.h"

namespace pasture::farmyard {

// Holds the constant data from which the screen casts its skeletons: where each stands, how it
// idles, and what it does when tapped. The ten roles with an activity are the ones that
// addCharacters lists for tapCharacters; the others are scenery or toys with handling of their
// own. A cast character keeps a pointer to its role, and later code reads the habits, placement
// and activity through it, so the roles have to be lasting objects like these and not temporaries.
inline constexpr Vec2 flipped = mirrored(axisScale);

inline constexpr Role donkeyRole{
    .skeleton = "Donkey",
    .loadScale = 0.08F,
    .placement = {.at = {232, 80}, .scale = flipped, .z = 50},
    .shadow = {"ph3_lvl_donkey_shadow.png", {6, 3}},
    .habits = habits::donkey,
    .reaction = "idle_stand_foot_tab",
    .activity = 24,
};
inline constexpr Role sheepRole{
    .skeleton = "Sheep",
    .loadScale = 0.18F,
    .placement = {.at = {43, 372}, .scale = flipped, .z = 50},
    .shadow = {"ph3_lvl_sheep_shadow.png", {6, 3}},
    .habits = habits::sheep,
    .idleStart = 0,
    .reaction = "2 legs lift with blinks",
    .activity = 20,
};
inline constexpr Role henRole{
    .skeleton = "Hen",
    .loadScale = 0.12F,
    .placement = {.at = {45, 454}, .scale = flipped, .z = 50},
    .shadow = {"ph3_lvl_hen_shadow.png", {6, 3}},
    .habits = habits::hen,
    .reaction = "Laugh",
    .activity = 19,
};
inline constexpr Role catRole{
    .skeleton = "Character_2",
    .loadScale = 0.14F,
    .placement = {.at = {463, 355}, .scale = flipped, .z = 25},
    .habits = habits::kitty,
    .idleStart = 0,
    .reaction = "Pillow_Fight",
    .activity = 25,
};
inline constexpr Role dogRole{
    .skeleton = "dog",
    .loadScale = 0.13F,
    .placement = {.at = {404, 385}, .z = 25},
    .shadow = {"ph3_lvl_dog_shadow.png", {6, 3}},
    .habits = habits::dog,
    .reaction = "happy_animation_EB",
    .activity = 22,
};
// The z of 24 keeps the pig in front of the shower at 10 and behind the dog and cat at 25.
// showerRuns also makes this pig jump, with the same clip as its reaction, and then restarts its
// idling from these habits.
inline constexpr Role pigRole{
    .skeleton = "pig",
    .loadScale = 0.09F,
    .placement = {.at = {350, 347}, .scale = flipped, .z = 24},
    .shadow = {"ph3_lvl_pig_shadow.png", {6, 3}},
    .habits = habits::pig,
    .reaction = "jump_happy_EB",
    .activity = 23,
};
inline constexpr Role cowRole{
    .skeleton = "foodCow",
    .loadScale = 0.055F,
    .placement = {.at = {258, 436}, .scale = flipped, .z = 50},
    .shadow = {"ph3_lvl_cow_shadow.png", {6, 3}},
    .habits = habits::cow,
    .reaction = "Ideal_tail_up _EB",
    .activity = 21,
};
// Without a reaction or an activity the sun just idles. Its z of 1 leaves it behind the
// full-screen pictures at 4 and 5.
inline constexpr Role sunRole{
    .skeleton = "Sun",
    .loadScale = 0.6F,
    .placement = {.at = {268, 674}, .scale = meanScale, .z = 1},
    .habits = habits::sun,
};
// There is a reaction but no activity, so a tap goes through tapGroundToys, which calls react and
// opens nothing.
inline constexpr Role grandfatherRole{
    .skeleton = "Grand_Pa",
    .loadScale = 0.14F,
    .placement = {.at = {954, 152}, .z = 5},
    .shadow = {"ph3_lvl_oldMan_shadow.png", {1, 3}},
    .habits =
        IdleHabits{"Ideal",
                   "Ideal_EB",
                   {"U_Lookaround_Happy", "D_Lookaround_Happy", "L_Lookaround_Happy", "R_Lookaround_Happy"},
                   0.7F},
    .reaction = "Walk_Happy_EB",
};
inline constexpr Role stairGirlRole{
    .skeleton = "Stair_Girl",
    .loadScale = 0.17F,
    .placement = {.at = {762, 142}, .z = 50},
    .shadow = {"ph3_lvl_stair_shadow.png", {27, 78}},
    .habits = IdleHabits{"Ideal_U_Normal",
                         "Ideal_U_Normal_EB",
                         {"Ideal_U_Normal_EB", "Ideal_U_Happy", "Left_U_Happy", "Right_U_Happy"},
                         0.85F},
    .reaction = "Ideal_U_Happy_EB",
    .activity = 27,
};
// No reaction is named, because scarecrowShakes plays the clip itself and also scares the crows.
inline constexpr Role scarecrowRole{
    .skeleton = "scarecrow",
    .loadScale = 0.19F,
    .placement = {.at = {816, 535}, .z = 50},
};
inline constexpr Role rabbitRole{
    .skeleton = "Rabbit",
    .loadScale = 0.09F,
    .placement = {.at = {877, 48}, .z = 50},
    .shadow = {"ph3_lvl_rabit_shadow.png", {1, 1}},
    .habits = IdleHabits{"idle",
                         "idle_iblink",
                         {"looking_left_side", "looking_right_side", "looking_left_side_sad",
                          "looking_right_side_sad"},
                         0.9F},
    .reaction = "happy_jump",
    .activity = 26,
};
// The z of 17 seats the ostrich between the back of the nest at 16 and its front at 18.
inline constexpr Role ostrichRole{
    .skeleton = "Ostrich",
    .loadScale = 0.13F,
    .placement = {.at = {905, 368}, .z = 17},
    .habits = IdleHabits{"Ideal",
                         "Ideal_EB",
                         {"Look_Down_Ideal", "Look_Down_Ideal_EB", "Look_Down_eb", "Look_UP_eb"}},
    .reaction = "Walk",
    .activity = 28,
};
// Handled as a ground toy, like the grandfather: it reacts to a tap but leads to no activity.
inline constexpr Role squirrelRole{
    .skeleton = "Squirrel",
    .loadScale = 0.055F,
    .placement = {.at = {738, 348}, .z = 17},
    .shadow = {"ph3_lvl_squirrel_shadow.png", {0, 1}},
    .habits = IdleHabits{"Ideal",
                         "Ideal_EB",
                         {"Ideal_Lookaround", "Ideal_Lookaround_EB", "Ideal_movement", "Ideal_movement_EB"},
                         0.9F},
    .reaction = "Jump_EB",
    .reactionSeconds = 1,
};
// The position is the same as lowerHole in mouseHides, so change the two together. The z of 17
// lies between the back of a mouse hole at 16 and its front at 19.
inline constexpr Role mouseRole{
    .skeleton = "Mouse",
    .loadScale = 0.12F,
    .placement = {.at = {60, 94}, .z = 17},
    .habits =
        IdleHabits{"Ideal",
                   "Ideal_EB",
                   {"Ideal_Leftside_EB", "Ideal_Leftside_EB", "Ideal_Rightside_EB", "Ideal_Leftside_EB"},
                   0.6F},
};
// The position is repeated as scooterHome in the toys' code, where the ride ends. If the two
// differ, the scooter comes to rest somewhere else after its first ride.
inline constexpr Role scooterRole{
    .skeleton = "scooter",
    .loadScale = 0.2F,
    .placement = {.at = {107, 305}, .z = 25},
    .shadow = {"ph3_lvl_scooter_shadow.png", {0, -2}},
};
// The position is repeated as tractorHome, to which the tractor is returned after a trip, so both
// must change together.
inline constexpr Role tractorRole{
    .skeleton = "blue tractor_man",
    .loadScale = 0.1F,
    .placement = {.at = {1130, 284}, .z = 25},
    .shadow = {"ph3_lvl_tractor_shadow.png", {0, 15}},
};

// Makes a crow's role from the three things in which crows differ. The perch and scale are also
// read by crow_back, which flies the crow home and turns it the way it first faced. The habits
// must stay filled in, as crow_back dereferences them.
constexpr Role crow(DesignPoint perch, Vec2 scale, float idleStart) {
    return {.skeleton = "crow",
            .loadScale = 0.33F,
            .placement = {.at = perch, .scale = scale, .z = 50},
            .habits = IdleHabits{"Idle_Sitting",
                                 "Idle_Sitting_EB",
                                 {"Idle_Sitting_EB", "Idle_Sitting", "Idle_Sitting_EB", "Idle_eating"},
                                 0.7F},
            .idleStart = idleStart};
}
// The order matches crowRefuges, and a fourth crow here would need a fourth refuge there. The idle
// starts differ, so that the crows do not idle in step, and the last crow faces the other way.
inline constexpr std::array crowRoles{crow({813, 629}, axisScale, 1), crow({894, 517}, axisScale, 2),
                                      crow({951, 567}, flipped, 3)};

} // namespace pasture::farmyard
