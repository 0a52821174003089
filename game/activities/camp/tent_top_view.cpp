// The view from above: its pieces, its opening and closing, and its hand and arrows.
#include "engine/scene/progress_bar.h"
#include "game/activities/camp/tent.h"
#include "game/activities/camp/tent_layout.h"
#include "game/ui/motions.h"
#include "game/ui/pointing_hand.h"

namespace pasture {
namespace {

// A stick slides from off screen to its home and keeps the rotation given here until it is pegged.
struct StickPlan {
    Posture offScreen;
    DesignPoint StickHome;
};

// Each stick shares one coordinate with its home and so comes in straight: the first moves from x
// 1250 to 877 at y 433. A stick is not tied to a corner; carryToCorner accepts it at any free one.
constexpr std::array<StickPlan, 4> stickPlans{{
    {.offScreen = {{1250, 433}}, .StickHome = {877, 433}},
    {.offScreen = {{-200, 433}}, .StickHome = {172, 433}},
    {.offScreen = {{524, 900}, 90}, .StickHome = {524, 710}},
    {.offScreen = {{524, -200}, -90}, .StickHome = {524, 136}},
}};

struct NailPlan {
    DesignPoint NailHome;
    DesignPoint hint;
};

// Each hint lies 30 to 40 above its nail's home.
constexpr std::array<NailPlan, 4> nailPlans{{
    {.NailHome = {130, 593}, .hint = {135, 633}},
    {.NailHome = {84, 545}, .hint = {89, 583}},
    {.NailHome = {159, 528}, .hint = {168, 558}},
    {.NailHome = {105, 475}, .hint = {109, 505}},
}};

// Loose nails and the corners' fixed ones share this picture, so the swap in carryNail shows only
// a change of angle and place.
constexpr const char* nailPicture = "phase1_TentView_zoom_nail_1.png";

} // namespace

// Everything is built once, under one layer at scale 0. Tent_TopView_Show and Tent_TopView_Hide
// only scale that layer, so the pieces keep their state.
void Phase1_TentVIew::tent_topview_create() {
    TopView = &add(make<Layer>(), 10);
    placeOn(*TopView, "phase1_TentView_zoom_iphone.png", fullScreen(lawnZ));
    topHand = &addPointingHand(*TopView, 1000);
    topHand->setRotation(pointingDown);
    Spark = &placeOn(*TopView, "horseride_logo-spark.png", {.at = {118, 34}, .z = clothZ, .rotation = 45});
    Spark->setVisible(false);
    // The spark throbs all the time, even while hidden. A blow only has to show it briefly.
    Spark->run(forever(pulse(0.1F, axisScale * 1.2F, axisScale)));
    placeOn(*TopView, "phase1_TentView_zoom_tent.png", {.at = {519, 428}, .z = lawnZ});
    addPieces();
    addCorners();
    TopView->setScale(0);
}

void Phase1_TentVIew::addPieces() {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const auto& [offScreen, home] = stickPlans[i];
        Sprite& stick = placeOn(*TopView, "phase1_TentView_zoom_stick.png",
                                {.at = offScreen.at, .z = looseStickZ, .rotation = offScreen.rotation});
        sticks[i] = {.sprite = &stick, .home = home, .number = number};
        Sprite& nail = placeOn(*TopView, nailPicture, {.at = {-200, 433}, .z = nailZ, .rotation = 55});
        nails[i] = {
            .sprite = &nail, .home = nailPlans[i].NailHome, .hint = nailPlans[i].hint, .number = number};
    }
    // It lies at home without a size until offerHammer starts its throb.
    hammer = &placeOn(*TopView, "phase1_TentView_zoom_hummer.png",
                      {.at = hammerHome, .scale = {}, .z = hammerZ, .anchor = {0.5F, 0.1F}});
}

void Phase1_TentVIew::addCorners() {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const CornerPlan& plan = cornerPlans[i];
        Corner& corner = corners[i];
        // The plans are constants that live as long as the program, so the pointer stays valid.
        corner.plan = &plan;

        const std::string cloth = numbered("phase1_TentView_zoom_cloth-ani-%02d.png", plan.cloth);
        corner.ClothBar = &placeOn(*TopView, make<ProgressBar>(cloth), {.at = plan.clothAt, .z = clothZ});
        // The cloth fills along x only, starting from the side where its stick comes in: from the
        // right for the right-hand corners.
        corner.ClothBar->setChangeRate({1, 0});
        corner.ClothBar->setMidpoint(plan.clothFillsFrom);

        corner.FixedNail =
            &placeOn(*TopView, nailPicture, {.at = plan.nail.at, .z = nailZ, .rotation = plan.nail.rotation});
        corner.FixedNail->setVisible(false);
        corner.CornerArrow = &placeOn(
            *TopView, "phase1_TentView_zoom_arrow.png",
            {.offset = ParkedPosition, .scale = meanScale, .z = lawnZ, .rotation = plan.arrow.rotation});
        // Lies beneath the lawn, out of sight; only its box matters, which carryToCorner tests
        // against the piece.
        corner.CornerTarget =
            &placeOn(*TopView, "brush.png", {.at = plan.target, .scale = meanScale, .z = -1});
    }
}

void Phase1_TentVIew::Tent_TopView_Show() {
    audio().playEffect("JOIN ALL THE PARTS PROPERLY .mp3");
    TopView->run(scaleTo(0.2F, 1));
    for (const Piece& stick : sticks) {
        // The sticks are home after 0.7 seconds, before the hint at one second points to them.
        stick.sprite->run(delay(0.5F),
                          together(moveTo(0.2F, stick.home), CCSoundAction::create("ENTRY FX.mp3", 0.3F)));
    }
    scheduleOnce(&Phase1_TentVIew::Indication, 1);
}

void Phase1_TentVIew::Tent_TopView_Hide() {
    TentStage = Stage::Pegged;
    hammer->stopAllActions();
    hammer->setScale(0);
    // Cleared here because hammer_active leaves it set after the last strike.
    HammerBusy = false;
    TopView->run(scaleTo(0.1F, 0));
    // The picture count starts at 1 and three taps bring it to 4. This makes it 5, and the three
    // lift steps end at 8.
    advanceTentPicture();
}

void Phase1_TentVIew::random_hint() {
    std::vector<const Piece*> waiting;
    for (const Piece& nail : nails) {
        if (!nail.fixed) {
            waiting.push_back(&nail);
        }
    }
    // At least one nail must be loose, or there is nothing to pick. Indication asks only in the
    // Nails stage, and Nail_check ends that with the fourth nail.
    const Piece& chosen = *dice().pick(waiting);
    logDebug("random=%d", chosen.number);
    topHand->setPosition(chosen.hint);
}

void Phase1_TentVIew::random_scaling() {
    dice().pick(nails).sprite->run(pulse(0.2F, meanScale * 1.1F, meanScale));
}

// Arrows mark the corners that still wait for the piece in hand.
void Phase1_TentVIew::Arrow_Indication() {
    for (const Corner& corner : corners) {
        const CornerPlan& plan = *corner.plan;
        Sprite& arrow = *corner.CornerArrow;
        // Without this, each pick would add another loop to the arrows. Restarting from the inner
        // point also keeps them in step.
        arrow.stopAllActions();
        arrow.setPosition(plan.arrow.at);
        arrow.setVisible(!corner.served);
        arrow.run(forever(moveTo(0.3F, plan.arrowOuter), moveTo(0.3F, plan.arrow.at)));
    }
}

void Phase1_TentVIew::Hide_Indication() {
    // A piece can land or be let go within the 0.1 seconds before the arrows are due; they would
    // then appear with nothing in hand.
    unschedule(&Phase1_TentVIew::Arrow_Indication);
    for (const Corner& corner : corners) {
        corner.CornerArrow->setVisible(false);
    }
}

} // namespace pasture
