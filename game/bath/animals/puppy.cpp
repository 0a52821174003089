// The puppy's bath: soap, shampoo, shower, towel and nail cutter.
#include "game/app/globals.h"
#include "game/bath/animals/coats.h"
#include "game/bath/animals/yard_steps.h"
#include "game/bath/baths.h"

namespace pasture {

using namespace bath;

namespace {

// He sulks until the foam is off.
Step sulkingThrough(Step step) {
    step.mood = {.look = onceThen("left_sad", "idle_sad"), .blink = onceThen("idle_sad_EB", "idle_sad")};
    return step;
}

Step shampoo() {
    return yard::shampoo(
        {507, 545},
        {.dropRotation = -90, .dripSeconds = 0.1F, .lands = {130, 0}, .skeletonShift = -2 * I5_Width});
}

Step shower() {
    Step step = yard::shower({.picture = "Phase2_CatBathView_Shower.png",
                              .anchor = {0.75F, 0.7F},
                              .flipped = true,
                              .start = MoveItemPlan::Start::AtFinger,
                              .carriedAt = {}},
                             {.rinse = {.step = 15, .wetted = 15},
                              .sound = ShowerRule::Sound::RenewedOverTheAnimal,
                              .hidesPanel = false,
                              .sprayZ = 100000,
                              .spray = {200, 100},
                              .limit = 390 * fx - I5_Width,
                              .stopsAt = DesignPoint{390, 0},
                              .sprayStopsAt = DesignPoint{590, 110}},
                             "PERFECT .mp3");
    step.mood.look = onceThen("left_sad", "idle_sad");
    return step;
}

Step towel() {
    Step step = yard::towel();
    step.cheer.voice = {"cat happy.mp3", 0.5F};
    return step;
}

Step nailCutter() {
    return {
        .icon = "Phase2_CatBathView_icon_5.png",
        .item = {.picture = "Phase2_CatBathView_Nail_Cutter.png"},
        .prompts = {"A AA THE NAILS HAVE TO BE CUT .mp3"},
        .sound = "neil cutter.mp3",
        .praise = "neil cutter.mp3",
        .rule = NailRule{
            .nails =
                {{{.picture = "Dog_Nail_1.png", .at = {-76, 20}, .ring = {458, 248}, .burst = {461, 249}},
                  {.picture = "Dog_Nail_3.png", .at = {6, 8}, .ring = {540, 231}, .burst = {540, 232}},
                  {.picture = "Dog_Nail_2.png", .at = {47, 21}, .ring = {582, 245}, .burst = {585, 242}}}},
            .nailScale = 0.8F,
            .tip = {-60, 40},
            .popup = {.flag = &Is_PopupOpen, .paw = "Leg_Zoom.png", .cutter = {0, 70}, .tip = {-90, 40}},
            .afterEachCut = yard::delight()}};
}

} // namespace

void Phase3_BathView::init() {
    setUp({
        .screenName = "Phase3_BathView",
        .opening = {.touchOffFor = 3.51F,
                    .lines = {{"AW THE PUPPY NEEDS CLEANING HE IS VERY DIRTY .mp3", 3.5F}}},
        .scenery = {{"P3_Dog_Background_i-phone.png", fullScreen()},
                    {"Character_Shadow.png", {.at = {555, 258}, .scale = meanScale * 0.8F, .z = 2}}},
        .animal = {.skeleton = "dog",
                   .loadScale = 0.8F,
                   .at = {533, 227},
                   .manners = {.idle = looped("idle_sad"),
                               .look = onceThen("left", "idle"),
                               .blink = onceThen("idle_EB", "idle")},
                   .coat = puppyCoat()},
        .tools = {.side = Side::Left, .slots = {{{97, 610}, {97, 483}, {97, 370}, {97, 259}, {97, 145}}}},
        .steps = {sulkingThrough(yard::soap({538, 314})), sulkingThrough(shampoo()), shower(), towel(),
                  nailCutter()},
        .finale = {.lines = {{"AHA THE PUPPY IS TOTALY CLEAN NOW .mp3", 3.49F}},
                   .cues = looped("happy_animation")},
    });
}

} // namespace pasture
