// Where dirt, foam and drops lie on the donkey.
#include "game/bath/animals/coats.h"

namespace pasture::bath {
namespace {

using engine::Vec2;

// Builds the donkey's coat in four layers, one helper each, which donkeyCoat() joins into a
// CoatPlan. The skeleton's bones have numbered names, so the strings alone don't tell which part
// of the body a decal lies on; check the picture on screen before moving one. Dirt pictures come
// from the same file pattern as the kitty's and the pig's, so a changed image shows on all three.
// Every bone used in the dirt except bone30 has an entry in fits.
DecalSet dirt() {
    return {
        .pictures = "Phase2_CatBathView_Dirt_%d.png",
        .scale = 0.2F,
        .decals = {{.picture = 2, .bone = "bone16", .offset = {40, -30}, .scale = -0.5F},
                   {.picture = 2, .bone = "bone15", .offset = {0, 0}, .scale = -0.6F},
                   {.picture = 5,
                    .bone = "bone14",
                    .offset = {0, 30},
                    .scale = -0.3F,
                    .rotation = 50,
                    .steady = true},
                   {.picture = 1, .bone = "bone14", .offset = {-50, -50}, .rotation = -90, .steady = true},
                   {.picture = 1,
                    .bone = "bone30",
                    .offset = {-10, 10},
                    .scale = -0.7F,
                    .rotation = -180,
                    .steady = true},
                   {.picture = 3, .bone = "bone", .offset = {20, -10}, .scale = -0.3F}},
        .fits = {{.bone = "bone16", .origin = Vec2{-251, 306}},
                 {.bone = "bone15", .origin = Vec2{-117, 296}},
                 {.bone = "bone14", .stretch = {1.9F, 0.8F}, .turn = -120, .origin = Vec2{75, 112}},
                 {.bone = "bone", .origin = Vec2{-40, 160}}},
    };
}

// Spreads 10 patches over seven bones, using only pictures 1 and 3 of the foam series that the
// dog, the kitty and the pig also draw from.
DecalSet soapFoam() {
    // The number fills the %d in the name, so picture 3 loads Phase2_CatBathView_Foam_3.png.
    // bone17, bone26 and bone2 carry a patch but have no entry in fits. bone16 and bone14 have one
    // that gives an origin only, leaving stretch and turn at their defaults.
    return {
        .pictures = "Phase2_CatBathView_Foam_%d.png",
        .scale = 0.2F,
        .decals = {{1, "bone16", {50, -20}},
                   {1, "bone17", {20, 0}},
                   {1, "bone14", {-10, 20}},
                   {3, "bone26", {0, 0}},
                   {1, "bone13", {30, -30}},
                   {1, "bone13", {60, 20}},
                   {1, "bone13", {-10, 20}},
                   {3, "bone7", {50, -10}},
                   {3, "bone7", {90, -10}},
                   {3, "bone2", {0, -30}}},
        .fits = {{.bone = "bone16", .origin = Vec2{-250, 278}},
                 {.bone = "bone14", .origin = Vec2{-37, 35}},
                 {.bone = "bone13", .stretch = {1.8F, -1.9F}, .turn = 135, .origin = Vec2{3, 197}},
                 {.bone = "bone7", .stretch = {1.9F, -0.7F}, .turn = -45, .origin = Vec2{16, 275}}},
    };
}

// Six patches on bone27, bone28 and bone15, with pictures 1 to 3 of the Shampoo series that the
// pig shares. Patches on one bone are kept apart by their offsets: bone27 has them at {0, 0}, {20,
// 10} and {20, 20}.
DecalSet shampooFoam() {
    return {
        .pictures = "Shampoo_%d.png",
        .decals = {{2, "bone27", {0, 0}},
                   {3, "bone28", {0, 0}},
                   {3, "bone27", {20, 10}},
                   {2, "bone15", {0, 0}},
                   {1, "bone15", {0, 30}},
                   {3, "bone27", {20, 20}}},
        .fits = {{.bone = "bone15", .stretch = {1.9F, -1.9F}, .origin = Vec2{-78, 464}}},
    };
}

// Places 20 drops, all steady through the set's own flag, so the entries can stay in the short
// positional form.
DecalSet droplets() {
    // The fits cover six of the bones: bone16, bone15, bone14, bone7, bone13 and bone4. Drops on
    // the others, such as the three on bone27, have no entry there.
    return {
        .pictures = "Phase2_CatBathView_Water_Droplet.png",
        .steady = true,
        .decals = {{0, "bone27", {20, 0}},    {0, "bone27", {60, 20}}, {0, "bone27", {90, 60}},
                   {0, "bone16", {40, -30}},  {0, "bone16", {30, 10}}, {0, "bone15", {0, 10}},
                   {0, "bone15", {20, 0}},    {0, "bone14", {0, 0}},   {0, "bone14", {-20, 20}},
                   {0, "bone14", {-40, -40}}, {0, "bone14", {-40, 0}}, {0, "bone7", {20, 0}},
                   {0, "bone11", {0, 0}},     {0, "bone9", {-10, 0}},  {0, "bone30", {-20, 20}},
                   {0, "bone13", {0, 0}},     {0, "bone4", {0, 0}},    {0, "bone5", {-10, 20}},
                   {0, "bone3", {-10, 0}},    {0, "bone13", {0, 0}}},
        .fits = {{.bone = "bone16", .stretch = {1.6F, 1.9F}, .turn = 90, .origin = Vec2{-187, 230}},
                 {.bone = "bone15", .stretch = {1.9F, -1.3F}, .turn = -90, .origin = Vec2{-205, 493}},
                 {.bone = "bone14", .stretch = {1.8F, -1.9F}, .turn = 180, .origin = Vec2{-18, 216}},
                 {.bone = "bone7", .origin = Vec2{-64, 354}},
                 {.bone = "bone13", .origin = Vec2{114, 107}},
                 {.bone = "bone4", .origin = Vec2{-18, 150}}},
    };
}

} // namespace

// All four layers are filled. Each helper returns its set by value, so the plan doesn't depend on
// state left by an earlier call.
CoatPlan donkeyCoat() {
    return {.dirt = dirt(), .soapFoam = soapFoam(), .shampooFoam = shampooFoam(), .droplets = droplets()};
}

} // namespace pasture::bath
