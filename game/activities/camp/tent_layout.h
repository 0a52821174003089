// The tent seen from above: its four corners, and where the hammer lies.
#pragma once

#include "engine/scene/node.h"
#include "game/app/design.h"

#include <array>

namespace pasture {

struct Posture {
    DesignPoint at;
    float rotation = 0;
};

struct CornerPlan {
    DesignPoint target;
    Posture arrow;
    DesignPoint arrowOuter;
    // A stick lines up outside the corner and then slides in under the cloth.
    Posture stickLinedUp;
    DesignPoint stickInside;
    int cloth;
    DesignPoint clothAt;
    Vec2 clothFillsFrom;
    Posture nail;
    DesignPoint nailStruck;
    DesignPoint hammerAt;
    float hammerSwing;
};

// A piece that reaches two corners at once goes to the earlier.
inline constexpr std::array<CornerPlan, 4> cornerPlans{{
    // Lower right
    {.target = {811, 202},
     .arrow = {{848, 159}, 120},
     .arrowOuter = {962, 75},
     .stickLinedUp = {{917, 116}, 124},
     .stickInside = {688, 291},
     .cloth = 2,
     .clothAt = {640, 335},
     .clothFillsFrom = Anchor::Right,
     .nail = {{808, 197}, 180},
     .nailStruck = {806, 200},
     .hammerAt = {864, 38},
     .hammerSwing = -10},
    // Upper left
    {.target = {228, 653},
     .arrow = {{180, 689}, -60},
     .arrowOuter = {94, 740},
     .stickLinedUp = {{119, 748}, -54},
     .stickInside = {353, 559},
     .cloth = 1,
     .clothAt = {400, 523},
     .clothFillsFrom = Anchor::Left,
     .nail = {{221, 671}, 0},
     .nailStruck = {229, 664},
     .hammerAt = {140, 572},
     .hammerSwing = 10},
    // Upper right
    {.target = {811, 653},
     .arrow = {{848, 689}, 60},
     .arrowOuter = {926, 734},
     .stickLinedUp = {{918, 745}, 56},
     .stickInside = {689, 562},
     .cloth = 3,
     .clothAt = {640, 522},
     .clothFillsFrom = Anchor::Right,
     .nail = {{828, 667}, 100},
     .nailStruck = {816, 662},
     .hammerAt = {887, 529},
     .hammerSwing = -15},
    // Lower left
    {.target = {228, 202},
     .arrow = {{180, 159}, -120},
     .arrowOuter = {91, 105},
     .stickLinedUp = {{112, 115}, 237},
     .stickInside = {348, 295},
     .cloth = 4,
     .clothAt = {396, 336},
     .clothFillsFrom = Anchor::Left,
     .nail = {{215, 194}, -77},
     .nailStruck = {221, 199},
     .hammerAt = {118, 74},
     .hammerSwing = 10},
}};

inline constexpr DesignPoint hammerHome{140, 329};

// From the lawn up.
inline constexpr int lawnZ = 10;
inline constexpr int insertedStickZ = 11;
inline constexpr int clothZ = 13;
inline constexpr int nailZ = 14;
inline constexpr int looseStickZ = 15;
inline constexpr int hammerZ = 16;
inline constexpr int carriedNailZ = 20;

} // namespace pasture
