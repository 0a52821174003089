// The donkey's bath: soap, shampoo, shower, towel and comb.
#include "game/app/globals.h"
#include "game/bath/animals/coats.h"
#include "game/bath/animals/yard_steps.h"
#include "game/bath/baths.h"

namespace pasture {

using namespace bath;

namespace {

// The bottle is turned round to pour to the left.
Step shampoo() {
    // Puts the donkey's bath together from the shared yard steps and passes the whole plan to
    // setUp. The soap is used as it comes and the shower is shaped by its arguments. The shampoo,
    // towel and comb are altered in a local Step before they are returned, which leaves the shared
    // versions as they were. The list in init fixes the order of the steps.
    Step step = yard::shampoo({507, 545}, {.dropRotation = 90, .lands = {-130, 0}, .windowShift = -I5_Width});
    // The negative scale turns the bottle half round, and flipped mirrors it on top of that.
    step.item.scale = meanScale * -1;
    step.item.flipped = true;
    step.item.start = MoveItemPlan::Start::AtFinger;
    return step;
}

Step shower() {
    // One offset serves the start, the carrying and the stop, so the three agree. The stop, at 428
    // * fx + 1.5 * I5_Width, lies half an I5_Width past the limit of 428 * fx + I5_Width.
    constexpr Vec2 besideFinger{1.5F * I5_Width, 0};
    return yard::shower({.picture = "Phase2_CatBathView_Shower.png",
                         .anchor = {0.3F, 0.7F},
                         .start = MoveItemPlan::Start::AtFinger,
                         .startOffset = besideFinger,
                         .carriedAt = besideFinger},
                        {.rinse = {.step = 15, .wetted = 20},
                         .sound = ShowerRule::Sound::AlwaysRenewed,
                         .spray = {-80, 100},
                         .limit = 428 * fx + I5_Width,
                         .stopsAt = DesignPoint{428, 0} + besideFinger,
                         .sprayStopsAt = DesignPoint{375, 90}},
                        "GOOD .mp3");
}

Step towel() {
    Step step = yard::towel();
    step.praise = "THAT'S NICE .mp3";
    return step;
}

Step comb() {
    // The popup is tied to popupopen[29], while the comb of the hen and the horse uses 12 and the
    // nail cutter 8. Keep the numbers apart, or one popup's flag would stand for another's.
    Step step = yard::comb({474, 403},
                           {.patchAt = {-44, 279},
                            .popup = yard::germPopup(popupopen[29], "phase3_donkeybath_Zoomed_View.png")});
    step.item.carriedAt = DesignPoint{0, 100};
    return step;
}

} // namespace

void Phase3_DonkeyBathView::init() {
    // The numbers beside the two opening lines add up to 3.33, and touch stays off for 3.38, just
    // past them, so a longer line needs a longer touchOffFor. The five slots match the five steps.
    setUp({
        .screenName = "Phase3_DonkeyBathView",
        .opening = {.touchOffFor = 3.38F,
                    .lines = {{"THE DONKEY NEEDS BATHING.mp3", 1.69F},
                              {"LET'S CLEAN THE DONKEY .mp3", 1.64F}}},
        .scenery = {{"P3_Donkey_Background_i-phone.png", fullScreen()},
                    {"Character_Shadow.png", {.at = {437, 145}, .scale = meanScale, .z = 2}}},
        .animal = {.skeleton = "Donkey",
                   .loadScale = 0.32F,
                   .at = {428, 126},
                   .scale = mirrored(axisScale),
                   .manners = {.idle = looped("idle_stand"),
                               .look = onceThen("idle_stand_right_view", "idle_stand"),
                               .blink = onceThen("idle_stand_iblink", "idle_stand")},
                   .coat = donkeyCoat()},
        .tools = {.slots = {{{953, 602}, {953, 483}, {953, 370}, {956, 259}, {954, 145}}}},
        .steps = {yard::soap({430, 360}), shampoo(), shower(), towel(), comb()},
        .finale = {.lines = {{"HA HA THE DONKEY LOOKS SO GOOD NOW .mp3", 1.64F}}},
    });
}

} // namespace pasture
