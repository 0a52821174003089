// The camp fire's set-up and touches, and the rubbing that lights it.
#include "game/activities/camp/camp_fire.h"

#include "game/app/globals.h"
#include "game/ui/sky.h"

#include <limits>

namespace pasture {
namespace {

// Sets up the camp fire screen and takes it through its steps: woods, stones, rubbing, fire.
// Touches go both to the piles, through inHand, and to the stick, through RubState, which moves
// from NotYet to Offered, Begun and Lit. Lifting the finger opens the stone phase and brings in
// the stick, while the lighting itself happens in the middle of a drag. After that, timers lead
// through fireBurning() to Game_Complete().
constexpr int servicesZ = 1000;
constexpr float stickY = 271;
// A move counts only over the middle of the board, and all of them must come in one drag.
constexpr float rubFromX = 450;
constexpr float rubToX = 560;
constexpr int rubsToLight = 30;

} // namespace

void Phase01_View01_Fire::init() {
    sendScreenView("phase1_fireview");
    audio().stopAllEffects();
    SetKeypadON();
    scheduleOnce(&Phase01_View01_Fire::Touch_Active, 3.5F);
    scheduleOnce(&Phase01_View01_Fire::Indication, 1.5F);

    addHintLayer(servicesZ);
    addParticleLayer(servicesZ);
    addPanel();
    run(CCSoundAction::create("IT'S TIME TO DO SOME CAMPFIRE .mp3", 2.15F), delay(0.2F),
        CCSoundAction::create("LETS ARRANGE ALL THE WOOD .mp3", 1.9F));

    setSprites();
    layOut(woods, wood);
    layOut(stones, stone);
    addFirePieces();
    schedule(&Phase01_View01_Fire::randomScaling, {.interval = 1, .delay = 0});
    centreLayoutBox();
    addCharacters();
}

void Phase01_View01_Fire::addFirePieces() {
    // All four pieces are made here but kept from sight: the flame invisible, the burning wood at
    // opacity 0, the board and the stick far off to the sides. The flame's frames run from the
    // start, so it needs no more than showing.
    litFire = &place("Phase01View01_fire-ani-01.png", {.at = {499, 412}, .z = 15});
    litFire->setVisible(false);
    litFire->run(forever(animate(frames("Phase01View01_fire-ani-%02d.png", 1, 3), 0.2F)));
    burningWood = &place("Phase01View01_wood-fire.png", {.at = {508, 356}, .z = 165, .opacity = 0});
    fireBoard = &place("Phase01View01_fire-wood-01.png", {.at = {-1000, 272}, .z = 155});
    rubbingStick = &place("Phase01View01_fire-wood-02.png", {.at = {2000, stickY}, .z = 175});
}

std::vector<Guide> Phase01_View01_Fire::guides() const {
    return {{.node = hintLayer, .zDuringCapture = -1, .zAfterwards = servicesZ}};
}

void Phase01_View01_Fire::touchBegan(Vec2 point) {
    puffClouds(clouds, point);
    pickUp(point);
    // Until fireWoodCome() the stick waits at x 2000, out of reach, so testing for Lit is enough.
    if (RubState != Rub::Lit && rubbingStick->box().holds(point)) {
        RubState = Rub::Begun;
        rubSound = audio().playEffect("wood stick rub & fire.mp3");
        hintLayer->HideHint();
    }
}

void Phase01_View01_Fire::touchMoved(Vec2 point) {
    if (inHand != nullptr) {
        carry(*inHand, point);
    }
    if (RubState == Rub::Begun && rubbingStick->box().holds(point)) {
        rub(point);
    }
}

// Each step begins only when the finger lifts after the step before.
void Phase01_View01_Fire::touchEnded(Vec2 point) {
    logDebug("POSX*%3.0f,POSY*%3.0f", point.x, point.y);
    CounterToRub = 0;
    // Changed nowhere else, so currentPile() means the same pile from touch to lift. A wood still
    // in hand is not counted, so putBack() below still finds the woods.
    StonePhase = woods.isArranged();
    // fireWoodCome() leaves NotYet at once, so later lifts do not bring the stick in again.
    if (stones.isArranged() && RubState == Rub::NotYet) {
        fireWoodCome();
    }
    // The state stays Begun after an early lift, ready for another try. Once it is Lit this is
    // skipped, and the sound is left for Game_Complete() to stop.
    if (RubState == Rub::Begun) {
        audio().stopEffect(rubSound);
        hintLayer->HideHint();
        panel->ShowPanel();
        showRubbingHint(0.2F);
    }
    if (inHand != nullptr) {
        putBack(*inHand);
    }
}

void Phase01_View01_Fire::fireWoodCome() {
    RubState = Rub::Offered;
    fireBoard->run(elasticOut(moveTo(0.7F, DesignPoint{508, 272})));
    rubbingStick->run(elasticOut(moveTo(0.7F, DesignPoint{465, stickY})));
    showRubbingHint(1);
}

void Phase01_View01_Fire::showRubbingHint(float wait) {
    constexpr auto endlessly = std::numeric_limits<std::uint32_t>::max();
    hintLayer->TwoWayHintAnimation(wait, DesignPoint{372, 250}, DesignPoint{563, 270}, endlessly, 1);
}

void Phase01_View01_Fire::rub(Vec2 finger) {
    const float x = inDesignUnits(finger).x;
    // Both ends are excluded: 451 counts, 450 and 560 do not. Outside them the stick stays where
    // it was.
    if (x <= rubFromX || x >= rubToX) {
        return;
    }
    rubbingStick->setPosition(DesignPoint{x, stickY});
    panel->HidePanel();
    // The count goes up within this call, before the comparison below.
    logDebug("CounterToRub=%d", ++CounterToRub);
    if (CounterToRub == rubsToLight) {
        // touchMoved() asks for Begun, so this ends the rubbing even if the finger moves on.
        RubState = Rub::Lit;
        burningWood->run(fadeTo(0.1F, 255));
        rubbingStick->setScale(0);
        panel->ShowPanel();
        // The same 0.1 seconds as the fade, so the flame takes over when the burning wood is fully
        // there.
        scheduleOnce(&Phase01_View01_Fire::fireBurning, 0.1F);
    }
}

void Phase01_View01_Fire::fireBurning() {
    // A drag that began beside the stick has left the hand rubbing.
    hintLayer->HideHint();
    litFire->setVisible(true);
    for (Sprite* spent : {fireBoard, rubbingStick, burningWood}) {
        spent->setPosition(ParkedPosition);
    }
    run(CCSoundAction::create("HEY THERE IS FIRE HERE .mp3", 2.02F), delay(0.3F),
        CCSoundAction::create("WOW THE CAMP FIRE IS READY .mp3", 3.4F));
    celebrateFinish(0.5F);
    campers.jump();
    scheduleOnce(&Phase01_View01_Fire::Game_Complete, 5.5F);
}

// Comes 5.5 seconds after the flame appears and offers the next button.
void Phase01_View01_Fire::Game_Complete() {
    isPlayFireView = true;
    audio().stopEffect(rubSound);
    panel->NextButtonScaleEffect(0);
}

} // namespace pasture
