// Pouring and feeding.
#include "game/doctor/syrup.h"

#include "game/doctor/doctor_scene.h"
#include "game/ui/motions.h"

namespace pasture::doctor {
namespace {

// Pours syrup from a bottle into a spoon and feeds it to the animal. SyrupBottle::pick() puts the
// spoon out, and carrying the bottle to its target calls pour(), which starts Spoon::fill(). The
// spoon can be taken once it is Full; carrying its tip into MouthRect calls feed(), and
// finishFeeding() ends the task. The spoon's state only moves forward, from Empty through Filling
// and Full to Fed, and both tools time their steps by the constants below.
constexpr Vec2 facingRight = mirrored(axisScale);
constexpr int bottleFrames = 11;
constexpr float frameSeconds = 0.2F;
constexpr float firstDropTime = 1.2F;
constexpr float feedingSeconds = 1.5F;

} // namespace

SyrupBottle::SyrupBottle(DoctorScene& scene, Sprite& icon, Spoon& spoon)
    : Tool(scene, icon), task(scene.patient().syrup), spoon(spoon) {
    MoveItem = &addParked("Use_Syrup_Bottle_1.png", underRingsZ, facingRight);
    BottleDrip = &placeOn(*MoveItem, "Bottal_Partical.png", {.offset = {2, 17}, .scale = {-1.1F, 1.1F}});
    BottleDrip->setVisible(false);
    addTarget({.fixed = task.spoonPoint});
}

void SyrupBottle::pick() {
    Tool::pick();
    if (hasWorkLeft()) {
        spoon.setOut(true);
    }
}

void SyrupBottle::carry(Vec2 finger) {
    follow(*MoveItem, finger + DesignPoint{0, 50});
    const Rect atFinger{finger.x, finger.y, 50 * fx, 50 * fy};
    // The task chooses the hit area: the whole bottle, or a box of 50 by 50 design units at the
    // finger.
    if (targets.front().isMetBy(task.poursByWholeBottle ? MoveItem->box() : atFinger)) {
        pour();
    }
}

void SyrupBottle::pour() {
    scene.letGo();
    scene.settingPanel().ShowPanel();
    targets.front().markDone(OpacityFlag::Dimmed);
    scene.react(task.poured);
    MoveItem->setPosition(task.PourPoint);
    // Eleven pictures of 0.2 seconds and one more wait of 0.2 make 2.4 seconds. The spoon is given
    // the same time below, (11 + 1) * 0.2, so it becomes Full just as the bottle is parked. Change
    // both together.
    MoveItem->run(animate(frames("Use_Syrup_Bottle_%d.png", 1, bottleFrames), frameSeconds),
                  delay(frameSeconds), placeAt(ParkedPosition));
    BottleDrip->run(delay(firstDropTime), show(), delay(frameSeconds), hide());
    scheduleOnce(&SyrupBottle::Botal_Sound, firstDropTime);
    spoon.fill((bottleFrames + 1) * frameSeconds);
}

void SyrupBottle::Botal_Sound() {
    audio().playEffect("pour.mp3");
}

void SyrupBottle::release() {
    Tool::release();
    spoon.setOut(false);
}

Spoon::Spoon(DoctorScene& scene, Sprite& bottleIcon)
    : Tool(scene, bottleIcon), task(scene.patient().syrup), TipProbe(&addTipProbe()) {
    MoveItem = &placeOn(scene, "Spoon.png", {.at = task.SpoonRest, .scale = facingRight, .z = underRingsZ});
    MoveItem->setVisible(false);
    int number = 1;
    for (Sprite*& drop : SpoonDrop) {
        drop = &placeOn(*MoveItem, numbered("Spoon_drop_%d.png", number++), attachedAt({121, 22}));
        drop->setVisible(false);
    }
    addTarget({.fixed = task.mouthPoint});
}

void Spoon::fill(float secondsOfPouring) {
    state = State::Filling;
    // The first drop lands at 1.2 seconds, with the drip and the pouring sound, and the second at
    // 1.4, when the drip is hidden.
    SpoonDrop[0]->run(delay(firstDropTime), show());
    SpoonDrop[1]->run(delay(firstDropTime + frameSeconds), show());
    scheduleOnce(&Spoon::Spoon_Action, 1.8F);
    after(secondsOfPouring, [this] { state = State::Full; });
}

void Spoon::Spoon_Action() {
    MoveItem->run(forever(pulse(0.8F, facingRight * 0.9F, facingRight)));
    scene.showHint(MoveItem->position(), hintPoint());
}

bool Spoon::canBeTakenAt(Vec2 point) const {
    return state == State::Full && MoveItem->box().holds(point);
}

void Spoon::pick() {
    // Or a spoon that is taken again at once would beckon from the child's hand.
    unschedule(&Spoon::Spoon_Action);
    audio().playEffect("tap button.mp3");
    // The pulse may be stopped at any size between 0.9 and 1, so the scale has to be set again.
    MoveItem->stopAllActions();
    MoveItem->setScale(facingRight);
    Tool::pick();
    scene.react(task.spoonTaken);
}

void Spoon::carry(Vec2 finger) {
    MoveItem->setPosition(finger + DesignPoint{0, 20});
    TipProbe->setPosition(finger + DesignPoint{-50, 30});
    if (task.MouthRect.meets(TipProbe->box())) {
        feed();
    }
}

void Spoon::release() {
    // Does not call Tool::release(), which would park the spoon out of the scene. The spoon stays
    // Full at its rest, can be taken again, and beckons after half a second.
    scene.Ideal_Animation();
    MoveItem->setPosition(task.SpoonRest);
    hideTargets();
    scheduleOnce(&Spoon::Spoon_Action, 0.5F);
}

void Spoon::feed() {
    state = State::Fed;
    scene.letGo();
    scene.hints().HideHint();
    targets.front().markDone(OpacityFlag::Dimmed);
    scene.react(task.fed);
    audio().playEffect("syrup sip.mp3");
    MoveItem->setPosition(task.FeedPoint);
    // The tilt and its waits take 0.2 + 0.7 + 0.5 = 1.4 seconds, so the spoon is gone just before
    // finishFeeding() runs at 1.5.
    MoveItem->run(delay(0.2F), rotateTo(0.7F, 20), delay(0.5F), placeAt(ParkedPosition));
    for (Sprite* drop : SpoonDrop) {
        drop->run(delay(0.3F), hide());
    }
    scene.rescheduleOnce(&DoctorScene::Ideal_Animation, feedingSeconds);
    scheduleOnce(&Spoon::finishFeeding, feedingSeconds);
}

void Spoon::finishFeeding() {
    ToolIcon.setVisible(true);
    Tool_Partical(targets.front());
    scene.finishTask({.before = {cue::happy()}});
}

} // namespace pasture::doctor
