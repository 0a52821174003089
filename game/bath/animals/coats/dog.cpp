// Where dirt, foam and drops lie on the dog.
#include "game/bath/animals/coats.h"

namespace pasture::bath {
namespace {

// Builds the dog's coat from three layers of decals, each made by its own helper and put together
// by dogCoat(). Decals are tied to bones by name, so the strings must match the skeleton letter
// for letter, including the " copy" ending that most of them carry. No set-wide scale is given for
// the dirt; each of its five patches brings its own, from -0.5 to -0.1. The fits leave origin out,
// so it keeps its default.
DecalSet dirt() {
    return {
        .pictures = "Dog_Dirt_%d.png",
        .decals = {{.picture = 1, .bone = "face", .offset = {150, -120}, .scale = -0.5F},
                   {.picture = 1, .bone = "face", .offset = {40, 120}, .scale = -0.4F},
                   {.picture = 4, .bone = "Body copy", .offset = {70, -140}, .scale = -0.1F},
                   {.picture = 4, .bone = "Body copy", .offset = {70, -50}, .scale = -0.4F},
                   {.picture = 5, .bone = "Body copy", .offset = {40, 30}, .scale = -0.2F, .rotation = 210}},
        .fits = {{.bone = "face", .stretch = {0.7F, 0.9F}, .turn = 90},
                 {.bone = "Body copy", .stretch = {0.4F, -1.2F}, .turn = -90}},
    };
}

// Covers the dog with 32 patches, half of them on the face. A short entry is read by position as
// picture, bone, offset and scale, so the fourth value is the patch's own scale.
DecalSet soapFoam() {
    // Keeps his eyes clear.
    constexpr float small = -0.4F;
    // The set's scale is -0.05, but all 16 face patches pass small, -0.4, instead. A new face
    // patch written without it would fall back on the set's value and lose the smaller size that
    // keeps the eyes free. The tail patch is the one whose bone has no entry in fits.
    return {
        .pictures = "Phase2_CatBathView_Foam_%d.png",
        .scale = -0.05F,
        .decals = {{5, "R_ear copy", {60, 10}},     {5, "R_ear copy", {60, -30}},
                   {5, "R_ear copy", {60, -75}},    {1, "face", {170, -100}, small},
                   {2, "face", {170, 10}, small},   {3, "face", {200, -50}, small},
                   {1, "face", {230, -50}, small},  {1, "face", {250, 30}, small},
                   {1, "face", {230, 100}, small},  {3, "face", {120, 140}, small},
                   {3, "face", {210, 120}, small},  {3, "L_ear copy", {50, -30}},
                   {3, "L_ear copy", {10, 0}},      {3, "L_ear copy", {50, 60}},
                   {3, "face", {60, 120}, small},   {3, "face", {30, 50}, small},
                   {3, "face", {20, -20}, small},   {5, "face", {110, 15}, small},
                   {1, "face", {70, -130}, small},  {1, "face", {40, -80}, small},
                   {1, "face", {10, -30}, small},   {2, "face", {40, 0}, small},
                   {2, "Left_leg_2 copy", {20, 0}}, {2, "Left_leg_2 copy", {100, 0}},
                   {2, "Body copy", {80, -60}},     {2, "Body copy", {80, -10}},
                   {2, "Body copy", {80, -120}},    {3, "Body copy", {30, -20}},
                   {3, "Body copy", {30, -80}},     {3, "Body copy", {40, -140}},
                   {3, "Body copy", {40, -180}},    {3, "tail copy", {100, -5}}},
        .fits = {{.bone = "R_ear copy", .stretch = {0.6F, 1.3F}, .turn = -90},
                 {.bone = "face", .stretch = {0.8F, 1}, .turn = 105},
                 {.bone = "L_ear copy", .stretch = {0.4F, 1}, .turn = 30},
                 {.bone = "Left_leg_2 copy", .stretch = {1.2F, 1.2F}, .turn = -75},
                 {.bone = "Body copy", .stretch = {1.9F, -1.1F}, .turn = -75}},
    };
}

// Places 15 drops. Steady is set drop by drop here, on the two ears and the left leg, and not for
// the whole set as the cow does it.
DecalSet droplets() {
    // Those three drops are written with designators because C++ does not allow positional and
    // designated values to be mixed in one list. They can leave the picture number out, since the
    // file name has no %d to fill. The last drop hangs on "body", a different name from "Body
    // copy", and so the "Body copy" fit does not name its bone.
    return {
        .pictures = "Phase2_CatBathView_Water_Droplet.png",
        .decals = {{.bone = "L_ear copy", .offset = {-10, 20}, .steady = true},
                   {0, "face", {220, 20}},
                   {0, "face", {150, 20}},
                   {0, "face", {50, 120}},
                   {0, "face", {50, -145}},
                   {0, "face", {30, -90}},
                   {0, "face", {150, -110}},
                   {.bone = "R_ear copy", .offset = {0, 0}, .steady = true},
                   {.bone = "Left_leg_2 copy", .offset = {40, -5}, .steady = true},
                   {0, "Body copy", {80, 20}},
                   {0, "Body copy", {30, 50}},
                   {0, "Body copy", {50, -50}},
                   {0, "Body copy", {130, -80}},
                   {0, "Body copy", {90, -140}},
                   {0, "body", {20, -40}}},
        .fits = {{.bone = "L_ear copy", .stretch = {1.4F, 1.4F}, .turn = -90},
                 {.bone = "face", .stretch = {0.7F, 0.9F}, .turn = 105},
                 {.bone = "Body copy", .stretch = {1.7F, 0.5F}, .turn = -30}},
    };
}

} // namespace

// The dog has no shampoo layer: shampooFoam is not named, so it keeps its default from CoatPlan.
CoatPlan dogCoat() {
    return {.dirt = dirt(), .soapFoam = soapFoam(), .droplets = droplets()};
}

} // namespace pasture::bath
