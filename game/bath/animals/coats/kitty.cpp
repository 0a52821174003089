// Where dirt, foam and drops lie on the kitty.
#include "game/bath/animals/coats.h"

namespace pasture::bath {
namespace {

// Builds the kitty's coat from three decal layers, which kittyCoat() puts into one CoatPlan. Every
// set has a scale of its own, and single decals give another where they need it: in the dirt, the
// patch on L_Ear uses -0.557 and the one on R_Ear -0.1, against -0.2 for the set. The same holds
// for steady, which is set on single decals and never on a whole set here. Bone names are
// case-sensitive strings and differ from the dog's, so entries can't be copied between the two.
DecalSet dirt() {
    return {
        .pictures = "Phase2_CatBathView_Dirt_%d.png",
        .scale = -0.2F,
        .decals = {{.picture = 4,
                    .bone = "L_Ear",
                    .offset = {0, 0},
                    .scale = -0.557F,
                    .rotation = 180,
                    .steady = true},
                   {.picture = 6, .bone = "Face", .offset = {150, 20}, .rotation = 60},
                   {.picture = 4, .bone = "R_Ear", .offset = {100, -10}, .scale = -0.1F},
                   {4, "Leg_2", {10, 20}},
                   {3, "Body", {60, -40}},
                   {.picture = 2, .bone = "Leg_3_1", .offset = {15, -10}, .rotation = 60},
                   {1, "Tail", {70, 60}},
                   {5, "Face", {35, 110}}},
        .fits = {{.bone = "Face", .stretch = {1.3F, 1}},
                 {.bone = "R_Ear", .stretch = {0.9F, -1.3F}, .turn = -30},
                 {.bone = "Tail", .stretch = {0.4F, -0.4F}, .turn = -150}},
    };
}

// Small round her eyes.
DecalSet soapFoam() {
    // Of the 19 patches, nine pass a scale as their fourth value and the rest take the set's
    // -0.15. The nine are the hair patch at -0.2 and those on the eyelash, eyebrows and eyeliners,
    // which range from -0.1 to -0.4. A patch added near the eyes needs its own scale too, or it
    // gets the general one.
    return {
        .pictures = "Phase2_CatBathView_Foam_%d.png",
        .scale = -0.15F,
        .decals = {{5, "L_Ear", {60, 10}},
                   {2, "Face", {110, -10}},
                   {3, "L_Eyelash_1", {-50, -20}, -0.1F},
                   {1, "R_Eyebrow", {-30, -50}, -0.1F},
                   {2, "R_Ear", {40, -30}},
                   {3, "Hair", {20, 0}, -0.2F},
                   {1, "Leg_3_1", {10, 0}},
                   {2, "Tail", {60, 90}},
                   {2, "Leg_2", {30, -30}},
                   {3, "Tail", {50, 10}},
                   {3, "Body", {50, 10}},
                   {3, "Body", {50, -30}},
                   {3, "Nose_Mouth", {10, 0}},
                   {3, "L_Eyeliner", {-30, 20}, -0.4F},
                   {3, "L_Eyeliner", {-30, -20}, -0.4F},
                   {3, "R_Eyeliner", {-30, -20}, -0.4F},
                   {3, "R_Eyeliner", {30, -60}, -0.4F},
                   {3, "L_Eyebrow", {0, 0}, -0.3F},
                   {3, "R_Eyebrow", {0, 0}, -0.3F}},
        .fits = {{.bone = "Face", .stretch = {1.2F, 1.9F}, .turn = 90},
                 {.bone = "R_Eyebrow", .stretch = {1, 0.8F}}},
    };
}

// Places 24 drops, 13 in the short form and 11 with designators because they need rotation or
// steady. Rotation comes after scale in the member order, so the short form could not set it
// without also giving a scale.
DecalSet droplets() {
    // Eight drops are steady: the one on R_Eyelash_1 and all those on the legs and the tail. The
    // three rotated ones, on R_Eyebrow and R_Ear, turn by 50 and are not marked steady. Only
    // L_Eyebrow and R_Eyeliner have an entry in fits; the other bones have none in this layer.
    return {
        .pictures = "Phase2_CatBathView_Water_Droplet.png",
        .scale = -0.2F,
        .decals = {{0, "L_Ear", {60, 20}},
                   {0, "L_Eyebrow", {5, 10}},
                   {0, "L_Eyebrow", {5, -30}},
                   {0, "R_Eyebrow", {-10, 50}},
                   {0, "L_Eyebrow", {60, -60}},
                   {0, "L_Eyebrow", {90, -55}},
                   {0, "L_Eyeliner", {-25, 35}},
                   {0, "L_Eyeliner", {-30, -10}},
                   {0, "R_Eyeliner", {-30, 60}},
                   {0, "R_Eyeliner", {-40, 20}},
                   {0, "R_Eyeliner", {20, -20}},
                   {.bone = "R_Eyelash_1", .offset = {15, 75}, .steady = true},
                   {.bone = "R_Eyebrow", .offset = {-20, -30}, .rotation = 50},
                   {.bone = "R_Ear", .offset = {40, -40}, .rotation = 50},
                   {.bone = "R_Ear", .offset = {100, -15}, .rotation = 50},
                   {.bone = "Leg_1", .offset = {0, 0}, .steady = true},
                   {.bone = "Leg_2", .offset = {30, -10}, .steady = true},
                   {0, "Body", {70, 0}},
                   {0, "Body", {30, 5}},
                   {.bone = "Leg_3_1", .offset = {0, -30}, .steady = true},
                   {.bone = "Leg_3_1", .offset = {40, -20}, .steady = true},
                   {.bone = "Tail", .offset = {40, -10}, .steady = true},
                   {.bone = "Tail", .offset = {70, 30}, .steady = true},
                   {.bone = "Tail", .offset = {60, 80}, .steady = true}},
        .fits = {{.bone = "L_Eyebrow", .stretch = {1.1F, -0.7F}, .turn = 15},
                 {.bone = "R_Eyeliner", .stretch = {0.8F, 1.3F}, .turn = -15}},
    };
}

} // namespace

// Shampoo foam is not part of the kitty's coat; the member stays at its default.
CoatPlan kittyCoat() {
    return {.dirt = dirt(), .soapFoam = soapFoam(), .droplets = droplets()};
}

} // namespace pasture::bath
