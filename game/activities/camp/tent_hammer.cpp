// The hammer, which drives in the four nails and so ends the view from above.
#include "game/activities/camp/tent.h"
#include "game/activities/camp/tent_layout.h"
#include "game/ui/motions.h"
#include "game/ui/pointing_hand.h"

namespace pasture {
namespace {

Action throb() {
    return forever(pulse(0.2F, meanScale * 1.1F, meanScale));
}

} // namespace

void Phase1_TentVIew::offerHammer() {
    run(delay(1.5F), CCSoundAction::create("USE THE HAMMER .mp3", 1.28F));
    // The first throb grows it from nothing.
    hammer->run(throb());
    run(delay(1), call(this, &Phase1_TentVIew::Indication));
}

void Phase1_TentVIew::pickHammer(Vec2 point) {
    if (HammerBusy || !isArmedAt(*hammer, point)) {
        return;
    }
    HammerHeld = true;
    hammer->stopAllActions();
    hammer->setScale(meanScale);
    withdraw(*topHand);
    hintLayer->HideHint();
    takeInHand(*hammer, point);
}

void Phase1_TentVIew::carryHammer(Vec2 finger) {
    Corner* corner = carryToCorner(*hammer, finger);
    if (corner == nullptr) {
        return;
    }
    HammerNail = corner;
    HammerHeld = false;
    HammerBusy = true;

    const float swing = corner->plan->hammerSwing;
    hammer->setPosition(corner->plan->hammerAt);
    hammer->run(delay(0.5F), rotateBy(0.2F, swing), rotateBy(0.2F, -swing),
                CCSoundAction::create("nail tap.mp3", 0.26F),
                call(this, &Phase1_TentVIew::Random_Appreciation), delay(0.7F), moveTo(0.2F, hammerHome),
                call(this, &Phase1_TentVIew::hammer_active));
    scheduleOnce(&Phase1_TentVIew::settexure, 0.6F);
}

void Phase1_TentVIew::returnHammer() {
    HammerHeld = false;
    sendHome(*hammer, hammerHome);
    hammer->run(throb());
    scheduleOnce(&Phase1_TentVIew::Indication, 0.3F);
}

// The moment of the blow.
void Phase1_TentVIew::settexure() {
    Sprite& nail = *HammerNail->FixedNail;
    nail.setImage("phase1_TentView_zoom_nail_2.png");
    Spark->setPosition(nail.position());
    Spark->run(show(), delay(0.2F), hide());
    nail.setPosition(HammerNail->plan->nailStruck);
    if (!allCornersServed()) {
        return;
    }
    if (voiceGate.isOpen()) {
        run(delay(2.7F), CCSoundAction::create("NOW DRAG THE TENT .mp3", 1.65F));
    }
    scheduleOnce(&Phase1_TentVIew::Tent_TopView_Hide, 2);
    hintLayer->OneWayHintAnimation(2.2F, DesignPoint{531, 203}, DesignPoint{546, 488}, 100, 1);
}

void Phase1_TentVIew::hammer_active() {
    // After the last strike it stays down: picking it up would cancel the hint to lift the tent.
    if (allCornersServed()) {
        return;
    }
    HammerBusy = false;
    HintAnimation::StopScalingEffect(*hammer);
    hammer->run(throb());
    Indication();
}

} // namespace pasture
