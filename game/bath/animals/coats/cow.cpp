// Where dirt, foam and drops lie on the cow.
#include "game/bath/animals/coats.h"

namespace pasture::bath {
namespace {

using engine::Vec2;

// Builds the cow's coat as plain data: one helper for each layer returns a DecalSet, and cowCoat()
// gathers the four into a CoatPlan. Each decal names a picture number, a bone and an offset on
// that bone, and fits holds stretch, turn and origin values by bone. The helpers sit in an unnamed
// namespace because the other coats use the same function names, which would clash at link time if
// they were visible outside. Nothing is kept between calls, so each call builds the whole plan
// again.
DecalSet dirt() {
    return {
        .pictures = "phase3_cowbathDirt (%d).png",
        .steady = true,
        .decals = {{.picture = 1, .bone = "Body", .offset = {178, -74}, .rotation = -30, .mirrored = true},
                   {2, "Body", {21, 4}},
                   {.picture = 3, .bone = "Body", .offset = {223, 33}, .mirrored = true},
                   {.picture = 4, .bone = "BR_1", .offset = {202, 4}, .mirrored = true},
                   {.picture = 5, .bone = "Head", .offset = {100, 80}, .mirrored = true},
                   {.picture = 6, .bone = "Hair", .offset = {-9, 38}, .mirrored = true},
                   {.picture = 7, .bone = "BL_1", .offset = {-50, -257}, .mirrored = true}},
        .fits = {{.bone = "Body", .stretch = {1.4F, 4.6F}, .turn = -120, .origin = Vec2{280, 630}},
                 {.bone = "Head", .stretch = {2.4F, 2.4F}, .origin = Vec2{-835, 850}}},
    };
}

// Lays 18 foam patches, all of them on Body, so a single entry in fits covers the layer. Their
// offsets run from -66 to 284 across and from -82 to 239 down the other axis.
DecalSet soapFoam() {
    // The file name has no %d, so the picture number 0 in the entries picks nothing and every
    // patch shows the same image.
    return {
        .pictures = "phase3_cowbathsoapFoam_3.png",
        .steady = true,
        .decals = {{0, "Body", {-11, -63}},
                   {0, "Body", {-16, 31}},
                   {0, "Body", {-47, 115}},
                   {0, "Body", {-66, 207}},
                   {0, "Body", {60, -82}},
                   {0, "Body", {47, 15}},
                   {0, "Body", {58, 73}},
                   {0, "Body", {139, -69}},
                   {0, "Body", {131, 23}},
                   {0, "Body", {147, 79}},
                   {0, "Body", {213, -74}},
                   {0, "Body", {213, 15}},
                   {0, "Body", {192, 94}},
                   {0, "Body", {252, -66}},
                   {0, "Body", {244, 50}},
                   {0, "Body", {284, 84}},
                   {0, "Body", {276, 152}},
                   {0, "Body", {273, 239}}},
        .fits = {{.bone = "Body", .stretch = {2.1F, -1.8F}, .origin = Vec2{-265, 500}}},
    };
}

// All 24 patches hang on Head, while the soap foam keeps to Body, so the two foams never share a
// bone. Pictures 2, 3 and 4 appear 10, 7 and 7 times. The set's scale of 2.2 stands once at the
// top because no patch here gives its own.
DecalSet shampooFoam() {
    return {
        .pictures = "phase3_cowbathFoam_%d.png",
        .scale = 2.2F,
        .steady = true,
        .decals = {{2, "Head", {167, -45}}, {2, "Head", {-9, 94}},   {2, "Head", {15, 5}},
                   {2, "Head", {217, 63}},  {2, "Head", {125, 173}}, {2, "Head", {141, 57}},
                   {2, "Head", {57, 128}},  {2, "Head", {86, -24}},  {2, "Head", {70, 57}},
                   {2, "Head", {222, -11}}, {3, "Head", {188, -19}}, {3, "Head", {47, -11}},
                   {3, "Head", {-1, 133}},  {3, "Head", {86, 149}},  {3, "Head", {91, 60}},
                   {3, "Head", {133, 123}}, {3, "Head", {162, 42}},  {4, "Head", {20, 63}},
                   {4, "Head", {128, -22}}, {4, "Head", {47, 173}},  {4, "Head", {99, 118}},
                   {4, "Head", {25, 110}},  {4, "Head", {49, 44}},   {4, "Head", {196, 34}}},
        .fits = {{.bone = "Head", .stretch = {2, 0.75F}, .turn = 10, .origin = Vec2{-735, 1005}}},
    };
}

// Drop 14 falls below the floor, out of sight: the towel is done one drop early, so nobody hunts for it.
DecalSet droplets() {
    // Counted from one, drop 14 is the Body entry at {873, 567}; the other Body drops stay within
    // 313 and 226. It is one of 30 entries, 7 on Head and 23 on Body, so deleting it or pulling it
    // into line with its neighbours changes the early finish. The picture's name says sheep, so go
    // by the string and not by the animal when renaming files.
    return {
        .pictures = "sheepbathviewdroap.png",
        .scale = 2.4F,
        .steady = true,
        .decals = {{0, "Head", {78, -35}},  {0, "Head", {34, -9}},   {0, "Head", {0, 51}},
                   {0, "Head", {55, 91}},   {0, "Head", {118, 146}}, {0, "Head", {173, 20}},
                   {0, "Head", {97, 86}},   {0, "Body", {116, -95}}, {0, "Body", {279, -79}},
                   {0, "Body", {264, -16}}, {0, "Body", {306, 73}},  {0, "Body", {313, 173}},
                   {0, "Body", {256, 226}}, {0, "Body", {873, 567}}, {0, "Body", {222, 84}},
                   {0, "Body", {222, -5}},  {0, "Body", {227, -69}}, {0, "Body", {190, -100}},
                   {0, "Body", {188, -19}}, {0, "Body", {143, 47}},  {0, "Body", {169, 115}},
                   {0, "Body", {116, -16}}, {0, "Body", {-55, 127}}, {0, "Body", {-26, 9}},
                   {0, "Body", {6, 66}},    {0, "Body", {87, 71}},   {0, "Body", {56, 14}},
                   {0, "Body", {32, -41}},  {0, "Body", {-18, -78}}, {0, "Body", {61, -107}}},
        .fits = {{.bone = "Head", .stretch = {2.4F, 2.4F}, .turn = 150, .origin = Vec2{-260, 855}},
                 {.bone = "Body", .stretch = {2, -1.4F}, .turn = -30, .origin = Vec2{-155, 590}}},
    };
}

} // namespace

// The cow fills all four layers. Designated initializers must follow the order in which CoatPlan
// declares its members, so a new layer has to be placed accordingly.
CoatPlan cowCoat() {
    return {.dirt = dirt(), .soapFoam = soapFoam(), .shampooFoam = shampooFoam(), .droplets = droplets()};
}

} // namespace pasture::bath
