// Where dirt, foam and drops lie on the sheep.
#include "game/bath/animals/coats.h"

namespace pasture::bath {
namespace {

using engine::Vec2;

// Gives the sheep's dirt, foam and water as four constant tables, which sheepCoat joins into the
// plan that the sheep's bath uses. The sets are steady as a whole, so their decals need not say it
// one by one. The helpers sit in an unnamed namespace because the puppy's coat has functions of
// the same names in the same outer namespace, and they would clash. Each table carries its own
// fits: the "face" entry differs in all four, so a fit cannot be moved from one set to another.
DecalSet dirt() {
    // Six patches use six pictures once each. The pattern has a space and brackets in it, so
    // picture 2 is "phase3_sheepbathdirt (2).png". A patch that needs a mirror or a rotation is
    // written with member names, the plain one without.
    return {
        .pictures = "phase3_sheepbathdirt (%d).png",
        .steady = true,
        .decals = {{.picture = 1, .bone = "face", .offset = {-77, 6}, .mirrored = true},
                   {2, "body", {15, 159}},
                   {.picture = 3, .bone = "body", .offset = {148, 62}, .mirrored = true},
                   {.picture = 4, .bone = "body", .offset = {266, -82}, .rotation = 90},
                   {.picture = 5, .bone = "body", .offset = {-24, -23}, .rotation = 180},
                   {.picture = 6, .bone = "body", .offset = {141, -134}, .rotation = 20}},
        .fits = {{.bone = "face", .stretch = {0.8F, 0.8F}, .origin = Vec2{-95, 155}},
                 {.bone = "body", .stretch = {0.7F, -0.4F}, .turn = 15}},
    };
}

DecalSet soapFoam() {
    // The %02d pads to two digits, so picture 1 is phase3_sheepbathsoapfoam01.png; a plain %d
    // would ask for another name. The fits cover "front l hip", "body" and "face", while the foam
    // on "tail" and "back l hip" has none.
    return {
        .pictures = "phase3_sheepbathsoapfoam%02d.png",
        .steady = true,
        .decals =
            {{1, "tail", {53, -8}},          {1, "front l hip", {141, 282}}, {1, "front l hip", {154, 318}},
             {1, "back l hip", {70, -216}},  {2, "back l hip", {30, -249}},  {2, "back l hip", {35, -279}},
             {2, "back l hip", {-23, -229}}, {2, "body", {-27, 76}},         {3, "body", {-45, -8}},
             {3, "body", {27, 166}},         {3, "body", {141, 164}},        {3, "body", {244, 151}},
             {4, "body", {331, 169}},        {1, "body", {35, 57}},          {1, "body", {276, -56}},
             {1, "body", {87, 77}},          {5, "body", {156, 71}},         {5, "body", {205, 60}},
             {5, "body", {-3, -71}},         {5, "body", {58, -56}},         {6, "body", {135, -11}},
             {6, "body", {69, -127}},        {6, "body", {128, -98}},        {6, "body", {228, -57}},
             {7, "body", {204, -128}},       {7, "body", {319, -118}},       {7, "body", {138, -183}},
             {7, "face", {30, 222}},         {8, "face", {77, 175}},         {3, "face", {116, 93}},
             {3, "face", {156, 0}},          {3, "face", {156, -25}}},
        .fits = {{.bone = "front l hip", .stretch = {1.1F, -0.5F}, .turn = 45},
                 {.bone = "body", .stretch = {0.7F, -0.7F}},
                 {.bone = "face", .stretch = {0.7F, -0.6F}, .turn = 105, .origin = Vec2{-190, 205}}},
    };
}

DecalSet shampooFoam() {
    // Only pictures 2 to 4 of the pattern are used, all on "face". The fit has a minus on one axis
    // of its stretch, which mirrors, where a minus on both would turn half round.
    return {
        .pictures = "phase3_cowbathFoam_%d.png",
        .steady = true,
        .decals = {{2, "face", {-40, 146}},
                   {2, "face", {-80, 127}},
                   {2, "face", {-114, 47}},
                   {2, "face", {-82, -54}},
                   {2, "face", {-39, 8}},
                   {3, "face", {-121, 1}},
                   {3, "face", {-61, 68}},
                   {3, "face", {-72, 4}},
                   {3, "face", {-37, 79}},
                   {3, "face", {-46, -65}},
                   {4, "face", {-30, -43}},
                   {4, "face", {-95, 89}},
                   {4, "face", {-121, 83}},
                   {4, "face", {-72, 28}},
                   {4, "face", {-80, -15}}},
        .fits = {{.bone = "face", .stretch = {0.5F, -0.3F}, .turn = -45, .origin = Vec2{-155, 290}}},
    };
}

DecalSet droplets() {
    // One picture serves all the drops, so the 0 does not show in the file name. Of the bones
    // named here, "tail" and "front l hip" have no fit.
    return {
        .pictures = "sheepbathviewdroap.png",
        .steady = true,
        .decals = {{0, "face", {47, 176}},      {0, "face", {-63, 87}},     {0, "face", {-64, -16}},
                   {0, "face", {30, -3}},       {0, "face", {103, 95}},     {0, "face", {97, -43}},
                   {0, "face", {-122, 11}},     {0, "body", {-17, 116}},    {0, "body", {11, 42}},
                   {0, "body", {-13, -62}},     {0, "body", {69, -124}},    {0, "body", {74, -16}},
                   {0, "body", {64, 76}},       {0, "body", {115, 143}},    {0, "body", {217, 139}},
                   {0, "body", {299, 142}},     {0, "body", {118, 52}},     {0, "body", {152, -25}},
                   {0, "body", {170, 145}},     {0, "body", {151, -92}},    {0, "body", {240, -134}},
                   {0, "body", {231, -30}},     {0, "body", {224, 67}},     {0, "body", {290, -10}},
                   {0, "body", {286, -79}},     {0, "body", {320, -133}},   {0, "tail", {30, -26}},
                   {0, "back l hip", {67, 48}}, {0, "back l hip", {92, 4}}, {0, "front l hip", {103, 4}}},
        .fits = {{.bone = "face", .stretch = {0.8F, 0.4F}, .turn = -105, .origin = Vec2{-190, 230}},
                 {.bone = "body", .stretch = {0.7F, 0.5F}},
                 {.bone = "back l hip", .stretch = {1.2F, 1.2F}, .turn = -135}},
    };
}

} // namespace

// The names in the braces must keep the order of the members in CoatPlan, as C++ asks of named
// initialisers.
CoatPlan sheepCoat() {
    return {.dirt = dirt(), .soapFoam = soapFoam(), .shampooFoam = shampooFoam(), .droplets = droplets()};
}

} // namespace pasture::bath
