// The tent's stages on the ground: the roll, the lift and the bedding.
#include "game/activities/camp/tent.h"

namespace pasture {
namespace {

struct RollTap {
    DesignRect area;
    DesignPoint ring;
};

constexpr std::array<RollTap, 3> unrolling{{
    {.area = {360, 226, 100, 100}, .ring = {409, 260}},
    {.area = {454, 226, 100, 100}, .ring = {500, 255}},
    {.area = {580, 225, 100, 100}, .ring = {632, 241}},
}};

// A second roll lies behind the ground picture, so it is never seen, and moves on with the first two taps.
struct SpareRoll {
    DesignPoint at;
    float size;
};
constexpr std::array<SpareRoll, 2> spareRollAfterTap{{{{627, 303}, 0.7F}, {{715, 269}, 0.4F}}};
constexpr int behindTheGround = -1;

// The tent rises by one picture each time the lift passes the next of these.
constexpr std::array<float, 3> liftSteps{330, 405, 521};

float liftAt(Vec2 finger) {
    return (finger.y + 179 * fy) / 1.2F;
}

constexpr DesignPoint bedsheetHome{200, 158};
constexpr float finishLineSeconds = 2;
// The doorway. Its size is in points.
constexpr Rect BeddingRect{534 * fx, 236 * fy, 50, 50};

} // namespace

void Phase1_TentVIew::addTentAndBedding() {
    TentSprite = &place("phase1_TentView_tent-ani-01.png", {.at = {538, 320}, .scale = {}, .z = 5});
    TentSprite->run(delay(3.5F), bounceInOut(scaleTo(0.5F, DS * 0.9F)));
    RollCopy = &place("phase1_TentView_tent-ani-01.png",
                      {.at = {538, 320}, .scale = meanScale, .z = behindTheGround});
    run(delay(3.8F), CCSoundAction::create("ENTRY FX.mp3", 0.29F));
    Bedsheet = &place("phase1_TentView_bedsheet_1.png", {.at = {-500, bedsheetHome.y}, .z = 6});
    scheduleOnce(&Phase1_TentVIew::View_start, 3.6F);
}

void Phase1_TentVIew::View_start() {
    hintLayer->RoundHint(unrolling.front().ring, 0.5F);
    setTouchON();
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
    if (rollTaps < spareRollAfterTap.size()) {
        RollCopy->setPosition(spareRollAfterTap[rollTaps].at);
        RollCopy->setScale(meanScale * spareRollAfterTap[rollTaps].size);
    }
    if (++rollTaps < unrolling.size()) {
        hintLayer->RoundHint(unrolling[rollTaps].ring, 0);
        return;
    }
    RollCopy->setPosition(ParkedPosition);
    TentStage = Stage::Sticks;
    hintLayer->HideRoundHint();
    particleLayer->ShowParticle(false, DesignPoint{518, 204}, 0);
    scheduleOnce(&Phase1_TentVIew::Tent_TopView_Show, 1.2F);
}

void Phase1_TentVIew::lift(Vec2 finger) {
    const float height = liftAt(finger);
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
    if (!isArmedAt(*Bedsheet, point)) {
        return;
    }
    BeddingHeld = true;
    // A finger that bounces catches it on its way home.
    Bedsheet->stopAllActions();
    unschedule(&Phase1_TentVIew::Indication);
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
    celebrateFinish(0.5F);
    // A child who lays the bedding quickly still hears it, once the tent's own lines are over.
    voiceGate.passWhenOpen(finishLineSeconds, [] { audio().playEffect("VERY GOOD YIPPIEEE.mp3"); });
}

} // namespace pasture
