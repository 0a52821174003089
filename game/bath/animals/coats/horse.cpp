// Where dirt, foam and drops lie on the horse.
#include "game/bath/animals/coats.h"

namespace pasture::bath {
namespace {

// Builds the horse's coat as three tables of decals, joined by horseCoat(). Most of the decals
// hang on bone14, which therefore has an entry in the fits of every layer. Each layer sets its own
// scale, -0.7 for dirt, 0.3 for foam and -0.5 for drops, so the numbers can't be carried from one
// to another. The dirt's file pattern includes a hyphen, a space and brackets, which must match
// the files exactly: picture 3 is "phase2_horsebath_dirt- (3).png".
DecalSet dirt() {
    return {
        .pictures = "phase2_horsebath_dirt- (%d).png",
        .scale = -0.7F,
        .steady = true,
        .decals = {{.picture = 1, .bone = "bone16", .offset = {90, -10}, .rotation = 40},
                   {2, "bone14", {65, -11}},
                   {3, "bone14", {220, -28}},
                   {4, "bone14", {140, -20}},
                   {5, "bone2", {-50, 11}},
                   {6, "bone14", {0, -20}},
                   {7, "bone15", {60, -15}}},
        .fits = {{.bone = "bone16", .stretch = {1.9F, -4.9F}, .turn = 90},
                 {.bone = "bone14", .stretch = {3.5F, -2.5F}, .turn = -15}},
    };
}

// Places 26 patches from eight pictures, listed in picture order. Pictures 5 and 8 are used once
// and the others four times each.
DecalSet soapFoam() {
    // %02d pads the number to two digits, so picture 1 loads phase2_horsebath_soap01.png; a plain
    // %d would ask for soap1 and miss the file. bone13 and bone9 hold patches without an entry in
    // fits.
    return {
        .pictures = "phase2_horsebath_soap%02d.png",
        .scale = 0.3F,
        .steady = true,
        .decals = {{1, "bone13", {35, 25}},   {1, "bone16", {-10, 40}},  {1, "bone16", {-30, 20}},
                   {1, "bone16", {70, 20}},   {2, "bone14", {0, 10}},    {2, "bone14", {-5, -70}},
                   {2, "bone14", {230, 10}},  {2, "bone14", {40, -50}},  {3, "bone16", {60, 90}},
                   {3, "bone16", {80, -13}},  {3, "bone16", {0, -13}},   {3, "bone16", {0, -60}},
                   {4, "bone13", {35, 100}},  {4, "bone3", {-30, 0}},    {4, "bone9", {-30, 60}},
                   {4, "bone9", {-30, 0}},    {5, "bone14", {80, -20}},  {6, "bone14", {120, -50}},
                   {6, "bone14", {170, -50}}, {6, "bone14", {200, -60}}, {6, "bone14", {170, 0}},
                   {7, "bone14", {130, 0}},   {7, "bone14", {100, 0}},   {7, "bone14", {70, 0}},
                   {7, "bone14", {40, 0}},    {8, "bone3", {-30, 50}}},
        .fits = {{.bone = "bone16", .stretch = {1.3F, -1.9F}, .turn = 90},
                 {.bone = "bone14", .stretch = {3.3F, 6.3F}, .turn = 15},
                 {.bone = "bone3", .stretch = {6.3F, 5.5F}}},
    };
}

// All 26 drops hang on bone14, so they share one bone and one fit. Only their offsets tell them
// apart, from -45 to 330 in the first value and from -150 to 130 in the second.
DecalSet droplets() {
    return {
        .pictures = "phase2_henBath_Water_Droplet.png",
        .scale = -0.5F,
        .steady = true,
        .decals = {{0, "bone14", {10, 20}},    {0, "bone14", {-10, -50}},  {0, "bone14", {-45, -100}},
                   {0, "bone14", {50, 30}},    {0, "bone14", {60, -30}},   {0, "bone14", {50, -90}},
                   {0, "bone14", {10, -130}},  {0, "bone14", {30, 0}},     {0, "bone14", {100, 10}},
                   {0, "bone14", {150, -10}},  {0, "bone14", {200, -20}},  {0, "bone14", {230, 10}},
                   {0, "bone14", {70, 20}},    {0, "bone14", {110, -30}},  {0, "bone14", {135, 20}},
                   {0, "bone14", {160, -50}},  {0, "bone14", {110, -70}},  {0, "bone14", {150, -110}},
                   {0, "bone14", {140, -150}}, {0, "bone14", {180, -130}}, {0, "bone14", {180, 40}},
                   {0, "bone14", {210, -60}},  {0, "bone14", {240, 130}},  {0, "bone14", {250, 90}},
                   {0, "bone14", {210, 60}},   {0, "bone14", {330, 80}}},
        .fits = {{.bone = "bone14", .stretch = {3.5F, 3.9F}, .turn = 15}},
    };
}

} // namespace

// There is no shampoo layer for the horse, so that member is skipped; C++ allows gaps between
// designators as long as their order is kept.
CoatPlan horseCoat() {
    return {.dirt = dirt(), .soapFoam = soapFoam(), .droplets = droplets()};
}

} // namespace pasture::bath
