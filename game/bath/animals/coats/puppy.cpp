// Where dirt, foam and drops lie on the puppy.
#include "game/bath/animals/coats.h"

namespace pasture::bath {
namespace {

using engine::Vec2;

// Builds four constant tables, which puppyCoat hands out together as one CoatPlan. In each table a
// picture pattern is shared by a list of decals, and a decal names its bone and an offset from it.
// The fits give a stretch and a turn by bone name, so one entry serves the decals of that table on
// that bone. The tables share no state and can be built in any order.
DecalSet dirt() {
    // The picture number fills the %d, so picture 4 is Dog_Dirt_4.png, and a number may be used
    // more than once. The minus sign in a scale matters as much as the size: a negative scale on
    // both axes turns a picture half round.
    return {
        .pictures = "Dog_Dirt_%d.png",
        .decals = {{.picture = 1, .bone = "face", .offset = {100, -90}, .scale = -0.7F},
                   {.picture = 1, .bone = "face", .offset = {30, 90}, .scale = -0.6F},
                   {.picture = 4, .bone = "Body copy", .offset = {30, -110}, .scale = -0.3F},
                   {.picture = 4, .bone = "Body copy", .offset = {40, -30}, .scale = -0.5F},
                   {.picture = 5, .bone = "Body copy", .offset = {30, 20}, .scale = -0.2F, .steady = true},
                   {.picture = 3, .bone = "face", .offset = {150, 20}, .scale = -0.3F}},
        .fits = {{.bone = "face", .stretch = {0.9F, 1.1F}, .turn = 90},
                 {.bone = "Body copy", .stretch = {0.8F, -1.2F}, .turn = -90}},
    };
}

DecalSet soapFoam() {
    // The scale is given once for the whole set, so the decals keep to the short form of number,
    // bone and offset. Only "Body copy" has a fit; the foam on the leg and the tail goes without
    // one.
    return {
        .pictures = "Phase2_CatBathView_Foam_%d.png",
        .scale = 0.05F,
        .decals = {{3, "Left_leg_2 copy", {40, 0}},
                   {3, "Left_leg_2 copy", {70, 0}},
                   {2, "Body copy", {50, -60}},
                   {2, "Body copy", {50, -10}},
                   {2, "Body copy", {60, -120}},
                   {3, "Body copy", {30, -20}},
                   {3, "Body copy", {30, -80}},
                   {3, "Body copy", {40, -140}},
                   {3, "Body copy", {40, -180}},
                   {3, "tail copy", {100, -5}}},
        .fits = {{.bone = "Body copy", .stretch = {1.6F, -0.7F}, .turn = -90}},
    };
}

// Piled on top of his head, out of his eyes.
DecalSet shampooFoam() {
    // All this foam hangs on one bone, so a single fit covers it, with an origin that the other
    // sets here do not give.
    return {
        .pictures = "Shampoo_%d.png",
        .scale = -0.25F,
        .decals = {{2, "face", {180, -80}},  {3, "face", {190, -40}},  {3, "face", {210, -30}},
                   {2, "face", {230, 10}},   {1, "face", {240, 30}},   {3, "face", {210, 60}},
                   {2, "face", {150, -100}}, {3, "face", {190, 25}},   {3, "face", {180, 70}},
                   {3, "face", {170, 20}},   {3, "face", {160, -30}},  {2, "face", {145, 20}},
                   {1, "face", {190, 110}},  {2, "face", {120, -100}}, {3, "face", {80, -90}},
                   {3, "face", {60, -100}},  {3, "face", {40, -100}},  {2, "face", {120, 10}},
                   {2, "face", {100, 10}},   {1, "face", {160, 120}},  {1, "face", {140, 120}},
                   {2, "face", {120, 120}},  {2, "face", {100, 120}},  {1, "face", {80, 120}},
                   {3, "face", {60, 120}},   {3, "face", {40, 110}},   {3, "face", {40, 70}},
                   {3, "face", {60, -40}},   {3, "face", {30, -40}},   {3, "face", {10, -40}},
                   {3, "face", {20, 60}}},
        .fits = {{.bone = "face", .stretch = {0.18F, 0.8F}, .turn = 90, .origin = Vec2{-8, 320}}},
    };
}

DecalSet droplets() {
    // The pattern has no %d, so the 0 in the short form only fills the place of the picture
    // number. A steady drop is written with member names, since C++ does not let named and unnamed
    // members mix in one list. "body" and "Body copy" are two different names, and the fit is
    // given for the second only.
    return {
        .pictures = "Phase2_CatBathView_Water_Droplet.png",
        .decals = {{.bone = "L_ear copy", .offset = {-10, 20}, .steady = true},
                   {0, "face", {200, 20}},
                   {0, "face", {150, 20}},
                   {0, "face", {50, 120}},
                   {0, "face", {50, -110}},
                   {0, "face", {30, -90}},
                   {0, "face", {150, -110}},
                   {.bone = "R_ear copy", .offset = {0, 0}, .steady = true},
                   {.bone = "Left_leg_2 copy", .offset = {40, -5}, .steady = true},
                   {0, "Body copy", {55, 20}},
                   {0, "Body copy", {30, 50}},
                   {0, "Body copy", {50, -50}},
                   {0, "Body copy", {140, -80}},
                   {0, "Body copy", {90, -120}},
                   {0, "body", {20, -40}}},
        .fits = {{.bone = "face", .stretch = {0.8F, 0.7F}, .turn = 105},
                 {.bone = "Body copy", .stretch = {1.2F, 0.6F}, .turn = -15}},
    };
}

} // namespace

CoatPlan puppyCoat() {
    return {.dirt = dirt(), .soapFoam = soapFoam(), .shampooFoam = shampooFoam(), .droplets = droplets()};
}

} // namespace pasture::bath
