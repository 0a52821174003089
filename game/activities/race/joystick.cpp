// The child's side of the race: the knob goes right to pedal, and up or down to change lane.
#include "game/activities/race/cycle_race.h"

namespace pasture {
namespace {

constexpr float upperLane = 292;
constexpr float lowerLane = 200;
// Where the rider stands when the track starts to scroll.
constexpr float rideInEnd = 512;

// About a second and a half from the start, and never nothing, however near the rider already is.
float rideInSeconds(float fromX) {
    constexpr float aimedAt = 579;
    constexpr float secondsPerUnit = 6 * fx * fx / 445;
    return (aimedAt - fromX) * secondsPerUnit;
}

bool knobCanReach(Vec2 point) {
    constexpr Vec2 low = DesignPoint{900, 73};
    constexpr Vec2 high = DesignPoint{952, 131};
    return point.x > low.x && point.x < high.x && point.y >= low.y && point.y <= high.y;
}

} // namespace

void Phase1_V6_Cycle_Race::touchBegan(Vec2 point) {
    if (knob != Knob::RaceOver && joystickKnob->box().holds(point)) {
        knob = Knob::Held;
    } else if (resultLayer->press(point, *this, *panel) == ResultPopup::Choice::Replay) {
        panel->ShowPanel();
    }
}

void Phase1_V6_Cycle_Race::touchMoved(Vec2 point) {
    if (knob != Knob::Held || !knobCanReach(point)) {
        return;
    }
    joystickKnob->setPosition(point);
    const Vec2 push = point - knobRest;
    if (push.x > 0 && !isPedalling) {
        startPedalling();
    }
    if (push.y != 0) {
        playerBody->setY((push.y > 0 ? upperLane : lowerLane) * fy);
    }
    if (push.x < 0) {
        stopPedalling();
    }
}

void Phase1_V6_Cycle_Race::touchEnded(Vec2 /*point*/) {
    if (knob != Knob::Held) {
        return;
    }
    knob = Knob::Idle;
    joystickKnob->setPosition(knobRest);
    panel->ShowPanel();
    playerBody->stopSmoke();
    cancelRideIn();
    if (isPedalling) {
        stopPedalling();
        playerBody->rest();
        schedule(&Self::cycleAnimation2, {.interval = 2, .delay = 4});
        schedule(&Self::cycleAnimation, {.interval = 2, .delay = 2});
    }
}

void Phase1_V6_Cycle_Race::startPedalling() {
    isPedalling = true;
    pedalSoundId = playLoop("bicycle race.mp3");
    playerBody->startSmoke();
    playerBody->pedal();
    panel->HidePanel();
    if (!isScrolling) {
        startRideIn();
        return;
    }
    unschedule(&Self::cycleAnimation);
    unschedule(&Self::cycleAnimation2);
    schedule(&Self::moveBg);
}

void Phase1_V6_Cycle_Race::stopPedalling() {
    isPedalling = false;
    audio().stopEffect(pedalSoundId);
    unschedule(&Self::moveBg);
    playerBody->clearTracks();
}

// It moves the rider along x alone, so that she can change lane on the way.
void Phase1_V6_Cycle_Race::startRideIn() {
    cancelRideIn();
    const float x = inDesignUnits(playerBody->position()).x;
    const float seconds = rideInSeconds(x);
    playerBody->run(moveBy(seconds, DesignPoint{rideInEnd - x, 0}));
    playerBar.rideIn(seconds);
    scheduleOnce(&Self::startMoveBg, seconds);
}

void Phase1_V6_Cycle_Race::cancelRideIn() {
    playerBody->stopAllActions();
    playerBar.stop();
    unschedule(&Self::startMoveBg);
}

void Phase1_V6_Cycle_Race::startMoveBg() {
    isScrolling = true;
    trackLayer->run(follow(*playerBody));
    schedule(&Self::FolloLayer);
    // The knob may have been pulled back during the ride-in.
    if (isPedalling) {
        schedule(&Self::moveBg);
    }
}

} // namespace pasture
