// Where dirt, foam and drops lie on the hen.
#include "game/bath/animals/coats.h"

namespace pasture::bath {
namespace {

using engine::Vec2;

// Builds the hen's coat from three decal layers that henCoat() combines. All three sets use the
// same scale of 0.4 and are steady and mirrored as a whole, so a change to one of these settings
// has to be repeated in the other two to keep the layers alike. The dirt uses pictures 1 to 6 once
// each, and every bone it touches has an entry in fits. Only the patch that needs a rotation is
// written with designators.
DecalSet dirt() {
    return {
        .pictures = "phase2_henBath_Dirt_%d.png",
        .scale = 0.4F,
        .steady = true,
        .mirrored = true,
        .decals = {{1, "L_Wing", {181, -8}},
                   {2, "R_Wing", {164, -1}},
                   {3, "Body", {40, 111}},
                   {.picture = 4, .bone = "Head", .offset = {-63, -42}, .rotation = 270},
                   {5, "Body", {67, 3}},
                   {6, "Head", {68, -23}}},
        .fits = {{.bone = "L_Wing", .origin = Vec2{-250, 220}},
                 {.bone = "R_Wing", .origin = Vec2{-75, 145}},
                 {.bone = "Body", .stretch = {1.7F, 1.2F}, .turn = 90, .origin = Vec2{30, 295}},
                 {.bone = "Head", .origin = Vec2{200, 380}}},
    };
}

// Places 20 patches, with each of the five foam pictures used four times. They are grouped by
// picture and not by bone, so the patches of one bone are scattered through the list: Head appears
// under pictures 1 and 3.
DecalSet soapFoam() {
    // U_Beak and the two leg bones carry one patch each and have no entry in fits; the wings, the
    // head and the body do. The two R_Wing patches spell out their fields because they add a
    // rotation of -30, which the short form could reach only by giving a scale as well.
    return {
        .pictures = "phase2_henBath_Foam_%d.png",
        .scale = 0.4F,
        .steady = true,
        .mirrored = true,
        .decals = {{1, "L_Wing", {276, 7}},
                   {1, "L_Wing", {143, 10}},
                   {1, "Head", {186, -62}},
                   {1, "U_Beak", {81, 13}},
                   {2, "R_Leg1", {-8, -2}},
                   {2, "L_Leg1", {-8, -25}},
                   {2, "Body", {180, 4}},
                   {2, "Body", {137, 85}},
                   {3, "Head", {211, 49}},
                   {3, "Head", {44, -12}},
                   {3, "Head", {11, 93}},
                   {3, "Head", {-63, -120}},
                   {4, "Body", {214, -42}},
                   {4, "Body", {-111, -66}},
                   {4, "Body", {-104, 77}},
                   {4, "Body", {64, 125}},
                   {5, "Body", {68, 14}},
                   {5, "Body", {127, -69}},
                   {.picture = 5, .bone = "R_Wing", .offset = {210, -6}, .rotation = -30},
                   {.picture = 5, .bone = "R_Wing", .offset = {79, 14}, .rotation = -30}},
        .fits = {{.bone = "L_Wing", .origin = Vec2{-70, 285}},
                 {.bone = "Head", .stretch = {1.3F, 1}, .turn = -30, .origin = Vec2{10, 400}},
                 {.bone = "Body", .stretch = {0.6F, -1.7F}, .turn = 105, .origin = Vec2{80, 300}},
                 {.bone = "R_Wing", .stretch = {0.8F, 1}, .origin = Vec2{-95, 80}}},
    };
}

// Of the 22 drops, 18 lie on Body and two on each wing; the head gets none, although it has dirt
// and foam.
DecalSet droplets() {
    // The horse's drops load this same picture, so replacing the image changes both animals. With
    // no %d in the name, the 0 in each entry has no effect on the file that is loaded.
    return {
        .pictures = "phase2_henBath_Water_Droplet.png",
        .scale = 0.4F,
        .steady = true,
        .mirrored = true,
        .decals = {{0, "R_Wing", {218, 10}},  {0, "R_Wing", {154, 14}}, {0, "L_Wing", {219, 5}},
                   {0, "L_Wing", {144, -13}}, {0, "Body", {31, -90}},   {0, "Body", {43, 91}},
                   {0, "Body", {105, -62}},   {0, "Body", {227, -23}},  {0, "Body", {398, -64}},
                   {0, "Body", {261, 21}},    {0, "Body", {358, 92}},   {0, "Body", {451, 41}},
                   {0, "Body", {-4, 33}},     {0, "Body", {167, -90}},  {0, "Body", {137, 21}},
                   {0, "Body", {195, 87}},    {0, "Body", {196, 61}},   {0, "Body", {454, -36}},
                   {0, "Body", {285, -53}},   {0, "Body", {117, 101}},  {0, "Body", {40, -20}},
                   {0, "Body", {40, 20}}},
        .fits = {{.bone = "R_Wing", .origin = Vec2{55, 410}},
                 {.bone = "L_Wing", .origin = Vec2{70, 275}},
                 {.bone = "Body", .stretch = {0.7F, -1.6F}, .turn = -15, .origin = Vec2{-145, 340}}},
    };
}

} // namespace

// The shampoo layer is left out and so keeps CoatPlan's default; the hen has soap foam only.
CoatPlan henCoat() {
    return {.dirt = dirt(), .soapFoam = soapFoam(), .droplets = droplets()};
}

} // namespace pasture::bath
