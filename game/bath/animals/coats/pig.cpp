// Where dirt, foam and drops lie on the pig.
#include "game/bath/animals/coats.h"

namespace pasture::bath {
namespace {

using engine::Vec2;

// Builds the pig's coat in four layers, each from a helper of its own, and pigCoat() joins them.
// The bone names are lookup strings with uneven spelling, such as "uper", "lag", and "Arm" beside
// "arm", and they have to stay as they are unless the skeleton changes with them. Five of the six
// dirt patches are marked steady one by one; the exception is picture 2 at {50, 60} on the body,
// so the flag can't simply move up to the set.
DecalSet dirt() {
    return {
        .pictures = "Phase2_CatBathView_Dirt_%d.png",
        .decals = {{.picture = 4, .bone = "ear_R", .offset = {20, 0}, .rotation = 90, .steady = true},
                   {.picture = 6, .bone = "body", .offset = {150, 90}, .steady = true},
                   {.picture = 1, .bone = "body", .offset = {200, -10}, .rotation = 180, .steady = true},
                   {2, "body", {50, 60}},
                   {.picture = 2,
                    .bone = "front_lag_lower_Arm_R",
                    .offset = {0, 0},
                    .rotation = 50,
                    .steady = true},
                   {.picture = 5,
                    .bone = "front_lag_uper_Arm_L",
                    .offset = {0, 0},
                    .rotation = 70,
                    .steady = true}},
        .fits = {{.bone = "ear_R", .origin = Vec2{195, 171}},
                 {.bone = "body", .turn = 30, .origin = Vec2{-102, 108}}},
    };
}

// Places 20 patches, eight of them on the body and four on the face, using only pictures 1 and 3
// of the shared foam series.
DecalSet soapFoam() {
    // The Nose patch alone is rotated and steady, so it is the one entry written with designators.
    // Watch the letter case when copying a leg patch to the other side: the right bone is
    // front_lag_lower_Arm_R, but the left one is front_lag_lower_arm_L. Only face and body have an
    // entry in fits.
    return {
        .pictures = "Phase2_CatBathView_Foam_%d.png",
        .scale = 0.1F,
        .decals = {{.picture = 1, .bone = "Nose", .offset = {-10, -10}, .rotation = 90, .steady = true},
                   {1, "face", {100, -50}},
                   {1, "face", {150, -40}},
                   {3, "face", {120, -120}},
                   {1, "face", {0, 0}},
                   {1, "ear_L", {60, 20}},
                   {1, "body", {250, 90}},
                   {3, "body", {200, 90}},
                   {3, "body", {280, 0}},
                   {3, "body", {200, 0}},
                   {3, "body", {150, 30}},
                   {3, "body", {120, 90}},
                   {3, "front_lag_uper_Arm_R", {0, 0}},
                   {3, "front_lag_lower_Arm_R", {0, 0}},
                   {3, "front_lag_uper_Arm_R", {0, -90}},
                   {3, "front_lag_uper_Arm_L", {0, 0}},
                   {3, "front_lag_lower_arm_L", {0, 0}},
                   {3, "body", {20, 30}},
                   {3, "body", {50, 0}},
                   {3, "behind_Lag_L", {-20, 0}}},
        .fits = {{.bone = "face", .stretch = {0.6F, 0.8F}, .turn = -150, .origin = Vec2{267, 147}},
                 {.bone = "body", .origin = Vec2{-165, 174}}},
    };
}

// Keeps all six patches on the face in a small area, with offsets from 0 to 60 and from -30 to 50,
// so one fit serves the layer.
DecalSet shampooFoam() {
    // Pictures 2 and 3 are used, though the donkey also takes picture 1 from this series. The
    // first five patches are turned by 90; the last has no rotation of its own and can use the
    // short form.
    return {
        .pictures = "Shampoo_%d.png",
        .steady = true,
        .decals = {{.picture = 2, .bone = "face", .offset = {0, -30}, .rotation = 90},
                   {.picture = 3, .bone = "face", .offset = {0, -10}, .rotation = 90},
                   {.picture = 3, .bone = "face", .offset = {10, 10}, .rotation = 90},
                   {.picture = 2, .bone = "face", .offset = {30, 30}, .rotation = 90},
                   {.picture = 3, .bone = "face", .offset = {30, 50}, .rotation = 90},
                   {3, "face", {60, 40}}},
        .fits = {{.bone = "face", .stretch = {0.5F, 1.9F}, .turn = 105, .origin = Vec2{288, 303}}},
    };
}

// Half of the 20 drops lie on the body; the rest go to the face, the left ear and the legs.
DecalSet droplets() {
    // Steady is set once for the set, unlike the pig's dirt, because it holds for every drop. The
    // face and the body have entries in fits with other values than in the foam layers, so each
    // layer has to be tuned separately.
    return {
        .pictures = "Phase2_CatBathView_Water_Droplet.png",
        .steady = true,
        .decals = {{0, "face", {0, 0}},
                   {0, "face", {120, -80}},
                   {0, "face", {60, -80}},
                   {0, "behind_lag_lower_arm_R", {30, 0}},
                   {0, "ear_L", {80, 0}},
                   {0, "body", {250, 40}},
                   {0, "body", {220, 0}},
                   {0, "body", {160, 50}},
                   {0, "body", {150, 130}},
                   {0, "body", {180, -120}},
                   {0, "body", {120, -60}},
                   {0, "body", {110, 0}},
                   {0, "body", {80, 100}},
                   {0, "body", {50, 40}},
                   {0, "body", {30, -20}},
                   {0, "front_lag_uper_Arm_L", {0, 10}},
                   {0, "front_lag_uper_Arm_L", {20, -10}},
                   {0, "behind_lag_lower_arm_L", {0, 0}},
                   {0, "behind_Lag_L", {0, 0}},
                   {0, "front_lag_lower_arm_L", {10, 0}}},
        .fits = {{.bone = "face", .stretch = {1.4F, -1.4F}, .turn = -165, .origin = Vec2{330, 300}},
                 {.bone = "body", .stretch = {1.2F, 0.8F}, .origin = Vec2{-168, 186}}},
    };
}

} // namespace

// The pig has all four layers, like the cow and the donkey. The calls share no state, so the order
// of the helpers matters only for the member order that designators must follow.
CoatPlan pigCoat() {
    return {.dirt = dirt(), .soapFoam = soapFoam(), .shampooFoam = shampooFoam(), .droplets = droplets()};
}

} // namespace pasture::bath
