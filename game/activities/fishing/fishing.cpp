// Letting the line down, catching a fish and landing it.
#include "game/activities/fishing/fishing.h"

namespace pasture {
namespace {

// A press starts two repeated checks: Tap_Fish() lets the line down and Intersect_Fish() looks for
// a fish at the hook. Letting go draws the line up again, unless a fish has been hooked. In that
// case reelIn() takes over, and the fish's own sequence later fills the bar and frees the hook.
// `hookedFish` ties these together: while it is set, no lowering and no second catch can begin.
constexpr float lineDrop = 0.3F * fy;
// A line longer than this is not let down any further.
constexpr float longLine = 0.45F * fy;
constexpr DesignPoint fishBelowHook{20, -35};
constexpr DesignPoint burstPoint{512, 480};
// Ten catches bring the bar to the 100 at which game_over_call() ends the game.
constexpr float percentPerFish = 10;

constexpr std::array cheers{"GOOD JOB .mp3", "WOW .mp3", "YOU DO FISHING VERY WELL .mp3"};

void logFinger(Vec2 point) {
    logDebug(" POSX --> %3.0f , POSY-->%3.0f  ", point.x, point.y);
}

} // namespace

void phase1_view4Fish::update(float /*seconds*/) {
    // The order matters: the line's end is a child of the line, and the fish hangs from the hook,
    // so each has to be placed after the one it follows.
    line->setPosition(rodTip->positionIn(*this));
    hook->setPosition(lineEnd->positionIn(*this));
    if (hookedFish != nullptr) {
        hookedFish->setPosition(hook->position() + fishBelowHook);
    }
}

void phase1_view4Fish::touchBegan(Vec2 /*point*/) {
    isHeld = true;
    hand->setVisible(false);
    turnReel();
    schedule(&Self::Tap_Fish, {.interval = 0.05F});
    schedule(&Self::Intersect_Fish);
}

void phase1_view4Fish::touchMoved(Vec2 point) {
    logFinger(point);
}

void phase1_view4Fish::touchEnded(Vec2 point) {
    logFinger(point);
    unschedule(&Self::Tap_Fish);
    unschedule(&Self::Intersect_Fish);
    rescheduleOnce(&Self::Random_expression, 0.1F);
    // With a fish on the hook the line is already being reeled in, and stopping its actions here
    // would leave it hanging halfway.
    if (!isHeld || hookedFish != nullptr) {
        return;
    }
    isHeld = false;
    isLowering = false;
    audio().stopEffect(reelSoundId);
    line->stopAllActions();
    line->run(scaleTo(0.1F, lineAtRest));
    hand->setVisible(!caughtOnce);
}

void phase1_view4Fish::turnReel() {
    fisherman->clearTracks();
    fisherman->queue("rolling stand happy");
    reelSoundId = audio().playEffect("fishing reel.mp3");
}

void phase1_view4Fish::Tap_Fish() {
    // `isLowering` stays set until release or catch, so a press gives one step: from 0.2 to 0.5 of
    // fy, which is already past the limit of 0.45.
    if (line->scale().y >= longLine || isLowering || hookedFish != nullptr) {
        return;
    }
    isLowering = true;
    line->stopAllActions();
    line->run(scaleTo(1, line->scale() + Vec2{0, lineDrop}));
}

void phase1_view4Fish::Intersect_Fish() {
    if (hookedFish != nullptr) {
        return;
    }
    if (Sprite* fish = shoal.fishAt(catchPoint->positionIn(*this))) {
        reelIn(*fish);
    }
}

void phase1_view4Fish::reelIn(Sprite& fish) {
    hookedFish = &fish;
    caughtOnce = true;
    isLowering = false;
    // Both checks come back with the next touchBegan(), so a finger held through the catch has to
    // be lifted and pressed again.
    unschedule(&Self::Tap_Fish);
    unschedule(&Self::Intersect_Fish);
    // The endless pulse from init() keeps writing the scale, so it has to stop before a scale of 0
    // can last.
    hand->stopAllActions();
    hand->setScale(0);

    fish.stopAllActions();
    fish.setRotation(90);
    // The fish fades after one second, the time that the line takes to come up. Fish_pick_active()
    // comes last because it removes the fish and clears the pointer.
    fish.run(delay(1), fadeTo(0.2F, 0), delay(0.1F), call(this, &Self::game_over_call),
             call(this, &Self::Fish_pick_active));
    Random_Vocal();
    turnReel();
    rescheduleOnce(&Self::Random_expression, 1);
    line->run(scaleTo(1, lineAtRest));
}

void phase1_view4Fish::Random_Vocal() {
    sayOneOf(cheers, 2.5F);
}

void phase1_view4Fish::game_over_call() {
    progress->setPercentage(progress->percentage() + percentPerFish);
    audio().playEffect("particle 1.mp3");
    addBurst(*this, smallBurstFile, {.at = burstPoint});
    if (progress->percentage() >= 100) {
        finish();
    }
}

void phase1_view4Fish::Fish_pick_active() {
    shoal.remove(*hookedFish);
    hookedFish = nullptr;
    addBurst(*this, smallBurstFile, {.offset = progressIcon->position(), .scale = meanScale, .z = 20});
}

void phase1_view4Fish::finish() {
    shoal.hideNewestOfEachKind();
    unschedule(&Self::generate_fish);
    unschedule(&Self::Intersect_Fish);
    setTouchEnabled(false);
    audio().playEffect("PROUD OF YOU .mp3");
    audio().playEffect("particle 2.mp3");
    addBurst(*this, largeBurstFile, {.at = {768, 468}, .z = 5});
    panel->NextButtonScaleEffect(0);
}

} // namespace pasture
