// The pig's bath: soap, shampoo, the shower on the wall, towel, comb and ear bud.
#include "game/app/globals.h"
#include "game/bath/animals/coats.h"
#include "game/bath/animals/yard_steps.h"
#include "game/bath/baths.h"

namespace pasture {

using namespace bath;

namespace {

Step soap() {
    Step step = yard::soap({650, 346}, {.step = 5, .reach = 70 * fx, .soundsOnFullFoam = true});
    step.prompts = {"CLEAN IT WITH THE SOAP .mp3"};
    return step;
}

Step shampoo() {
    Step step =
        yard::shampoo({438, 434}, {.dropRotation = -90, .lands = {130, 70}, .skeletonShift = I5_Width});
    step.item.start = MoveItemPlan::Start::AtFinger;
    step.prompts = {"USE THE SHAMPOO.mp3"};
    step.reminds = false;
    return step;
}

Step showerOnTheWall() {
    return {.sound = "shower.mp3",
            .rule = FixtureRule{.rinse = {.step = 15, .wetted = 20},
                                .ShowerFixture = {256 * fx, 527 * fy, 100, 100},
                                .hint = {290, 555},
                                .spray = {390, 615},
                                .look = onceThen("idle_normal_up_side_Eb", "idle")},
            .cheer = {.burst = yard::overTheBack, .voice = {"GOOD .mp3"}, .cues = yard::delight()}};
}

Step towel() {
    Step step = yard::towel({.step = 15, .dryBelow = 11, .glisten = {.interval = 5, .delay = 0.05F}});
    step.item.carriedAt = {};
    return step;
}

Step comb() {
    return yard::comb({584, 456}, {.patchAt = {90, 301},
                                   .popup = yard::germPopup(popupopen[23], "ph3_pigbath_Zoomed_View.png")});
}

Step earBud() {
    // This pig holds his ears up.
    constexpr float earLift = 56;
    return {.icon = "Bud_icon.png",
            .item = {.picture = "Bud.png", .rotation = -30, .z = 100, .carriedAt = {}},
            .ring = DesignPoint{518, 414 + earLift},
            .ringAfter = 0.1F,
            .sound = "ear bud.mp3",
            .rule = EarRubRule{.dirt = "P3_Pig_Ear_Dirt.png",
                               .dirtAt = {152, 260 + earLift},
                               .dirtyBud = "Bud_Dirty.png",
                               .tip = {-60, 80}},
            .cheer = {.burst = DesignPoint{522, 412 + earLift}}};
}

} // namespace

void Phase3_PigBathView::init() {
    setUp({
        .screenName = "Phase3_PigBathView",
        .opening = {.touchOffFor = 3.27F, .lines = {{"AWW LOOK AT THE PIG IT'S VERY DIRTY .mp3", 3.26F}}},
        .scenery = {{"P3_PigBackground_i-phone.png", fullScreen()}},
        .animal = {.skeleton = "pig",
                   .loadScale = 0.6F,
                   .at = {672, 157},
                   .scale = mirrored(axisScale),
                   .manners = {.idle = looped("idle"),
                               .look = onceThen("idle_normal_right_side_Eb", "idle"),
                               .blink = onceThen("idle_Eb", "idle")},
                   .coat = pigCoat()},
        .tools = {.side = Side::Left,
                  .slots = {{{97, 607}, {97, 483}, {97, 370}, {97, 259}, {93, 130}}},
                  .entersWithSound = true},
        .steps = {soap(), shampoo(), showerOnTheWall(), towel(), comb(), earBud()},
        .finale = {.after = 0.5F,
                   .lines = {{"AHA THE PIG LOOK SVERY CLEAN NOW .mp3", 3.41F}},
                   .burstAfter = 1},
    });
}

} // namespace pasture
