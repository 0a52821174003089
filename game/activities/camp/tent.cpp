// The tent's set-up and touches, and its stages on the ground: the roll, the lift and the bedding.
#include "game/activities/camp/tent.h"

#include "game/app/globals.h"

namespace pasture {
namespace {

constexpr int servicesZ = 100;

struct RollTap {
    DesignRect area;
    DesignPoint ring;
};

constexpr std::array<RollTap, 3> unrolling{{
    {.area = {360, 226, 100, 100}, .ring = {409, 260}},
    {.area = {454, 226, 100, 100}, .ring = {500, 255}},
    {.area = {580, 225, 100, 100}, .ring = {632, 241}},
}};

// The tent rises by one picture each time the lift passes the next of these.
constexpr std::array<float, 3> liftSteps{330, 405, 521};

constexpr DesignPoint bedsheetHome{200, 158};
constexpr Rect BeddingRect{534 * fx, 236 * fy, 50, 50};

// The first line is twice as likely as the others.
constexpr std::array cheers{"YES YOU ARE DOING GEAT .mp3", "WELL DONE .mp3", "YES YOU ARE DOING GEAT .mp3",
                            "GOOD JOB .mp3", "THAT'S PERFECT .mp3"};

} // namespace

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

    TentSprite = &place("phase1_TentView_tent-ani-01.png", {.at = {538, 320}, .scale = {}, .z = 5});
    TentSprite->run(delay(3.5F), bounceInOut(scaleTo(0.5F, DS * 0.9F)));
    run(delay(3.8F), CCSoundAction::create("ENTRY FX.mp3", 0.29F));
    Bedsheet = &place("phase1_TentView_bedsheet_1.png", {.at = {-500, bedsheetHome.y}, .z = 6});
    scheduleOnce(&Phase1_TentVIew::View_start, 3.6F);

    campers.arrive(*this, {.at = {928, 148}, .scale = meanScale, .z = 5},
                   {.at = {72, 107}, .scale = meanScale, .z = 5});
    tent_topview_create();
}

void Phase1_TentVIew::View_start() {
    hintLayer->RoundHint(unrolling.front().ring, 0.5F);
    setTouchON();
}

std::vector<Guide> Phase1_TentVIew::guides() const {
    return {{.node = hintLayer, .zDuringCapture = -1, .zAfterwards = servicesZ}};
}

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
        offerBedsheet();
    } else if (BeddingHeld) {
        returnBedsheet();
    }
}

void Phase1_TentVIew::Indication() {
    switch (TentStage) {
    case Stage::Sticks:
        hintLayer->OneWayHintAnimation(0, DesignPoint{853, 507}, DesignPoint{779, 634}, 1000, 1);
        break;
    case Stage::Nails:
        pointTopHandAt(nails.front().hint);
        if (cornersServed() > 0) {
            random_hint();
        }
        break;
    case Stage::Hammer:
        pointTopHandAt({162, 510});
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
    if (voiceGate.pass(2.5F)) {
        audio().playEffect(dice().pick(cheers));
    }
}

// The pictures run from the roll to the standing tent, one for each step.
void Phase1_TentVIew::advanceTentPicture() {
    TentSprite->setImage(numbered("phase1_TentView_tent-ani-%02d.png", ++tentPicture));
}

void Phase1_TentVIew::tapRoll(Vec2 point) {
    if (!unrolling[rollTaps].area.holds(point)) {
        return;
    }
    advanceTentPicture();
    Left_right_Expression();
    audio().playEffect("tap button.mp3");
    if (++rollTaps < unrolling.size()) {
        hintLayer->RoundHint(unrolling[rollTaps].ring, 0);
        return;
    }
    TentStage = Stage::Sticks;
    hintLayer->HideRoundHint();
    particleLayer->ShowParticle(false, DesignPoint{518, 204}, 0);
    scheduleOnce(&Phase1_TentVIew::Tent_TopView_Show, 1.2F);
}

void Phase1_TentVIew::lift(Vec2 finger) {
    const float height = (finger.y + 179 * fy) / 1.2F;
    logDebug("dis = %f", height);
    Left_right_Expression();
    if (height < liftSteps[LiftStep] * fy) {
        return;
    }
    advanceTentPicture();
    if (++LiftStep == liftSteps.size()) {
        standUp();
    }
}

void Phase1_TentVIew::standUp() {
    TentStage = Stage::Standing;
    audio().playEffect("tent Up.mp3");
    hintLayer->HideHint();
    particleLayer->ShowParticle(false, DesignPoint{543, 386}, 0.5F);
    campers.clap();
    campers.idleAfter(2);
    if (voiceGate.pass(5)) {
        run(CCSoundAction::create("HA HA YOUR TENT IS READY .mp3", 2.25F),
            CCSoundAction::create("IT'S TIME TO PLACE THE BEDDING NOW .mp3", 2.35F));
    }
}

void Phase1_TentVIew::offerBedsheet() {
    TentStage = Stage::Bedding;
    Bedsheet->run(delay(0.2F), elasticIn(moveTo(0.8F, bedsheetHome)));
    scheduleOnce(&Phase1_TentVIew::Indication, 1);
}

void Phase1_TentVIew::pickBedsheet(Vec2 point) {
    if (Bedsheet->opacity() != OpacityFlag::Armed || !Bedsheet->box().holds(point)) {
        return;
    }
    BeddingHeld = true;
    Left_right_Expression();
    Bedsheet->setOpacity(OpacityFlag::CoolingDown);
    Bedsheet->run(delay(0.7F), fadeTo(0.1F, OpacityFlag::Armed));
    audio().playEffect("tap button.mp3");
    hintLayer->HideHint();
    hintLayer->RoundHint(DesignPoint{536, 243}, 0);
}

void Phase1_TentVIew::carryBedsheet(Vec2 finger) {
    Bedsheet->setPosition(finger);
    panel->HidePanel();
    if (!Bedsheet->box().meets(BeddingRect)) {
        return;
    }
    BeddingHeld = false;
    setTouchEnabled(false);
    panel->ShowPanel();
    hintLayer->HideRoundHint();
    Bedsheet->setPosition(DesignPoint{546, 245});
    Bedsheet->setScale(axisScale * 0.8F);
    scheduleOnce(&Phase1_TentVIew::Badding_action, 0.3F);
    particleLayer->ShowParticle(false, DesignPoint{539, 262}, 0.7F);
    scheduleOnce(&Phase1_TentVIew::view_complete, 1.5F);
}

void Phase1_TentVIew::returnBedsheet() {
    BeddingHeld = false;
    Bedsheet->run(moveTo(0.2F, bedsheetHome));
    panel->ShowPanel();
    hintLayer->HideRoundHint();
    scheduleOnce(&Phase1_TentVIew::Indication, 0.1F);
}

void Phase1_TentVIew::Badding_action() {
    Bedsheet->setImage("phase1_TentView_bedsheet_2.png");
    audio().playEffect("bed put in tent.mp3");
}

void Phase1_TentVIew::view_complete() {
    campers.jump();
    campers.idleAfter(2);
    particleLayer->ShowParticle(true, layoutCentre, 0.5F);
    panel->NextButtonScaleEffect(0);
    if (voiceGate.isOpen()) {
        audio().playEffect("VERY GOOD YIPPIEEE.mp3");
    }
}

} // namespace pasture
