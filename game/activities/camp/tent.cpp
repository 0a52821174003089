// The tent's set-up, and which stage gets each touch and each hint.
#include "game/activities/camp/tent.h"

#include "game/app/globals.h"
#include "game/ui/pointing_hand.h"

namespace pasture {
namespace {

// Hints and particles lie over the view from above, which is added at 10. The hint layer also goes
// back to this value after a capture.
constexpr int servicesZ = 100;

// The first line is twice as likely as the others.
constexpr std::array cheers{"YES YOU ARE DOING GEAT .mp3", "WELL DONE .mp3", "YES YOU ARE DOING GEAT .mp3",
                            "GOOD JOB .mp3", "THAT'S PERFECT .mp3"};

} // namespace

// The hint and particle layers come before the parts whose delayed calls use them. Touch is
// switched on by View_start, 3.6 seconds after addTentAndBedding.
void Phase1_TentVIew::init() {
    sendScreenView("phase1_tentview");
    LevelScreen_NO = 1;
    I5_Height = 44;
    SetKeypadON();
    audio().stopAllEffects();
    run(CCSoundAction::create("HE HE LET'S BUILD A NICE TENT .mp3", 2.5F), delay(0.5F),
        CCSoundAction::create("OPEN THE TENT ROLL .mp3", 1.65F));

    addHintLayer(servicesZ);
    addPanel();
    addParticleLayer(servicesZ);
    centreLayoutBox();
    addCampSite();

    addTentAndBedding();

    campers.arrive(*this, {.at = {928, 148}, .scale = meanScale, .z = 5},
                   {.at = {72, 107}, .scale = meanScale, .z = 5});
    tent_topview_create();
}

std::vector<Guide> Phase1_TentVIew::guides() const {
    return {{.node = hintLayer, .zDuringCapture = -1, .zAfterwards = servicesZ}};
}

// Pegged and Standing take nothing here: touchMoved lifts the tent, and touchEnded calls in the
// bedding.
void Phase1_TentVIew::touchBegan(Vec2 point) {
    switch (TentStage) {
    case Stage::Rolled:
        tapRoll(point);
        break;
    case Stage::Sticks:
        pickStick(point);
        break;
    case Stage::Nails:
        pickNail(point);
        break;
    case Stage::Hammer:
        pickHammer(point);
        break;
    case Stage::Bedding:
        pickBedsheet(point);
        break;
    case Stage::Pegged:
    case Stage::Standing:
        break;
    }
}

// What is in hand is tested first. A carry method clears its own held mark when the piece lands,
// so later moves of the same finger no longer drag it.
void Phase1_TentVIew::touchMoved(Vec2 point) {
    if (SelectedStick != nullptr) {
        carryStick(point);
    } else if (SelectedNail != nullptr) {
        carryNail(point);
    } else if (HammerHeld) {
        carryHammer(point);
    } else if (TentStage == Stage::Pegged && TentSprite->box().holds(point)) {
        lift(point);
    } else if (BeddingHeld) {
        carryBedsheet(point);
    }
}

void Phase1_TentVIew::touchEnded(Vec2 point) {
    logDebug("->setPosition(POSX*%3.0f, POSY*%3.0f);", point.x, point.y);
    if (SelectedStick != nullptr) {
        returnStick();
    } else if (SelectedNail != nullptr) {
        returnNail();
    } else if (HammerHeld) {
        returnHammer();
    } else if (TentStage == Stage::Standing) {
        // The finger that raised the tent is still down when the stage becomes Standing. Its
        // release moves the stage on to Bedding, so the sheet is sent in once.
        offerBedsheet();
    } else if (BeddingHeld) {
        returnBedsheet();
    }
}

// HammerBusy keeps hints away while the hammer strikes and travels home, though no finger holds it
// then.
bool Phase1_TentVIew::isAtWork() const {
    return SelectedStick != nullptr || SelectedNail != nullptr || HammerHeld || HammerBusy || BeddingHeld;
}

// A hint is asked for ahead of time, and a quick child may have taken the thing by then.
void Phase1_TentVIew::Indication() {
    if (isAtWork()) {
        return;
    }
    switch (TentStage) {
    case Stage::Sticks:
        hintLayer->OneWayHintAnimation(0, DesignPoint{853, 507}, DesignPoint{779, 634}, 1000, 1);
        break;
    case Stage::Nails:
        // The hand starts at the first nail. Once a corner is served that nail may be gone, so
        // random_hint moves the hand to a loose one.
        pointAt(*topHand, nails.front().hint);
        if (cornersServed() > 0) {
            random_hint();
        }
        break;
    case Stage::Hammer:
        pointAt(*topHand, DesignPoint{162, 510});
        break;
    case Stage::Bedding:
        hintLayer->OneWayHintAnimation(0, DesignPoint{184, 165}, DesignPoint{535, 244}, 1000, 1);
        break;
    case Stage::Rolled:
    case Stage::Pegged:
    case Stage::Standing:
        break;
    }
}

void Phase1_TentVIew::Random_Appreciation() {
    sayOneOf(cheers, 2.5F);
}

} // namespace pasture
