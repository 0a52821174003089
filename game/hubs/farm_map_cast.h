// Who is out on the farm map, and the activity that each leads to.
#pragma once

#include "game/hubs/hub.h"
#include "game/ui/habits.h"

namespace pasture::farmMap {

// Holds the constant roles that the map casts in addCharacters. Those with an activity number, 1
// to 5, are the ones that a tap looks for; activities 6 and 7 belong to scenery instead. The
// cyclist, the tractor, the rider and the ducks have no habits, as patrol gives them their clip
// and their path. For them the placement is also the point to which they return.
inline constexpr Shadow childShadow{"phase1_lvl_Boy_shadow.png", {5, -2}};

inline constexpr Role boyRole{
    .skeleton = "boy02",
    .loadScale = 0.2F,
    .placement = {.at = {978, 423}, .z = 10},
    .shadow = childShadow,
    .habits = IdleHabits{"Ideal",
                         "Ideal_EB",
                         {"Lookaround_Up", "Lookaround_Down", "Lookaround_Left", "Jump_happy"}},
};
inline constexpr Role girlRole{
    .skeleton = "Girl02_New",
    .loadScale = 0.2F,
    .placement = {.at = {859, 429}, .z = 10},
    .shadow = childShadow,
    .habits = habits::girl,
    .idleStart = 0.3F,
};
// addFishingLine hangs the line on this skeleton's bone named fishing rope, so another skeleton
// would need that bone too.
inline constexpr Role fishermanRole{
    .skeleton = "fisherman",
    .loadScale = 0.25F,
    .placement = {.at = {750, 413}, .scale = mirrored(axisScale), .z = 10},
    .shadow = {"phase1_lvl_fishboy_shadow.png", {40, 2}},
    .habits =
        IdleHabits{"ideal",
                   "ideal with blinks",
                   {"looking top", "looking down with blinks", "looking top with blinks", "looking top"},
                   0.7F},
    .activity = 5,
};
// She starts at the right, at 1200, and rides to -400, so she is mirrored from the outset. patrol
// takes this scale as the outward one and turns it round for the way back.
inline constexpr Role cycleGirlRole{
    .skeleton = "cycle_girl_1",
    .loadScale = 0.25F,
    .placement = {.at = {1200, 287}, .scale = mirrored(axisScale), .z = 10},
    .shadow = {"phase1_lvl_cycle_sedow.png", {6, 3}},
    .activity = 3,
};
// The z of 15 is one above the grain's 14, so the tractor drives in front of the grain, while the
// other walkers, at 10, pass behind it.
inline constexpr Role tractorRole{
    .skeleton = "Red_Tractor",
    .loadScale = 0.25F,
    .placement = {.at = {-400, 5}, .z = 15},
    .shadow = {"ph1_lvl_tractor_shadow.png", {4, 13}},
    .activity = 4,
};
inline constexpr Role riderRole{
    .skeleton = "Horse_rider",
    .loadScale = 0.25F,
    .placement = {.at = {-202, 284}, .z = 10},
    .shadow = {"phase1_lvl_HousreRider_shadow.png", {-2, 4}},
    .activity = 1,
};
inline constexpr Role sunRole{
    .skeleton = "Sun",
    .loadScale = 0.7F,
    .placement = {.at = {691, 622}, .scale = meanScale},
    .habits = habits::sun,
};
inline constexpr Role sheepRole{
    .skeleton = "Sheep",
    .loadScale = 0.12F,
    .placement = {.at = {345, 488}, .z = 2},
    .shadow = {"phase1_lvl_Duck_shadow.png", {-2, 4}},
    .habits = habits::sheep,
    .activity = 2,
};

// Without an activity or a reaction, a duck only walks and answers taps through pokeToys.
constexpr Role duck(float loadScale, DesignPoint start) {
    return {.skeleton = "duck",
            .loadScale = loadScale,
            .placement = {.at = start, .z = 10},
            .shadow = {"phase1_lvl_Duck_shadow.png", {-2, 10}}};
}
// The first duck is almost twice as large as the rest. The flock walks to the left, so its smaller
// x puts it in the lead.
inline constexpr std::array duckRoles{duck(0.3F, {1247, 318}), duck(0.16F, {1290, 317}),
                                      duck(0.16F, {1314, 325}), duck(0.16F, {1340, 319})};

} // namespace pasture::farmMap
