// Moves the two riders frame by frame and decides the race.
#include "game/activities/race/cycle_race.h"

#include "engine/scene/particles.h"

namespace pasture {
namespace {

// Speeds are in design units a frame, distances in design units.
constexpr float mudSpeed = 4;
// Out of the mud the rider gets back from 4 to the top speed of 8 in two frames, by way of 6.
constexpr float acceleration = 2;
constexpr float opponentSpeed = 6;
// Eight track segments of 2048. At top speed a frame adds 8 / 16384, about 0.049 percent, to the
// bar.
constexpr float playerDistance = 16384;
constexpr float opponentDistance = 16184;
// The opponent finishes by her bar, not by her place on the track. At 6 / 16184 a frame, an empty
// bar gets here in about 2670 frames.
constexpr float opponentHomePercentage = 99;

constexpr DesignPoint knobAfterWin{907, 152};
constexpr Timing leadReactions{.interval = 5};

} // namespace

void Phase1_V6_Cycle_Race::StartTouch() {
    opponentBody->startSmoke();
    opponentBody->pedal();
    schedule(&Self::moveOtherCycle);
    setTouchON();
}

// Only the opponent is tilted here; the player is tilted in moveBg, while she is being moved.
void Phase1_V6_Cycle_Race::update(float /*seconds*/) {
    opponentBody->tiltOverHumps();
}

void Phase1_V6_Cycle_Race::moveBg() {
    if (riderSpeed < topSpeed) {
        riderSpeed += acceleration;
    }
    // Checked after the acceleration, so that mud holds the speed at 4 for as long as the front
    // tyre is in it.
    if (playerBody->isInMud()) {
        riderSpeed = mudSpeed;
    }
    playerBody->tiltOverHumps();
    // The bar and the rider are moved separately by the same speed, so a change to one step needs
    // the same change in the other.
    playerBar.advance(riderSpeed / playerDistance);
    playerBody->setX(playerBody->position().x + riderSpeed * fx);
    if (playerBody->isPastFinish()) {
        win();
    }
    noteLeader();
}

void Phase1_V6_Cycle_Race::moveOtherCycle() {
    // Tested before the move, so that the frame which ends the race does not also push the
    // opponent on.
    if (opponentBar.percentage() >= opponentHomePercentage) {
        lose();
        return;
    }
    opponentBody->setX(opponentBody->position().x + opponentSpeed * fx);
    opponentBar.advance(opponentSpeed / opponentDistance);
}

void Phase1_V6_Cycle_Race::noteLeader() {
    const float lead = playerBody->position().x - opponentBody->position().x;
    // Acts only when the lead changes hands; rescheduling every frame would keep restarting the
    // five-second interval. A dead heat leaves the leader as it was.
    if (lead > 0 && leader != Leader::Player) {
        leader = Leader::Player;
        unschedule(&Self::MOveAnimation2);
        schedule(&Self::MOveAnimation1, leadReactions);
    } else if (lead < 0 && leader != Leader::Opponent) {
        leader = Leader::Opponent;
        unschedule(&Self::MOveAnimation1);
        schedule(&Self::MOveAnimation2, leadReactions);
    }
}

void Phase1_V6_Cycle_Race::MOveAnimation1() {
    playerBody->lookPleased();
    opponentBody->lookWorried();
}

void Phase1_V6_Cycle_Race::MOveAnimation2() {
    opponentBody->lookPleased();
    playerBody->lookWorried();
}

void Phase1_V6_Cycle_Race::appreciation() {
    // Three draws in five, 0 to 2, play the cheer.
    if (dice().below(5) < 3) {
        audio().playEffect("HURRY UP .mp3");
    }
}

void Phase1_V6_Cycle_Race::win() {
    audio().playEffect("cheer sound.mp3");
    run(delay(1), CCSoundAction::create("WOW YOU DID IT YOU WON .mp3", 2.45F));
    playerBody->keepFace("Happy_Win");
    resultLayer->setHeadline("YOU WIN");
    resultLayer->grow(1);
    place(make<Particles>(largeBurstFile), {.at = layoutCentre, .scale = unscaled, .z = 9990});
    audio().playEffect("particle 2.mp3");
    panel->NextButtonScaleEffect(0);
    endRace(knobAfterWin);
}

void Phase1_V6_Cycle_Race::lose() {
    run(delay(1), CCSoundAction::create("OH YOU LOOSE .mp3", 1.8F));
    panel->HidePanel();
    playerBody->keepFace("Sad_Loos");
    resultLayer->setHeadline("YOU LOST");
    resultLayer->grow(0.8F);
    endRace(knobRest);
}

void Phase1_V6_Cycle_Race::endRace(DesignPoint knobPlace) {
    // From here touchBegan no longer takes hold of the knob, and touchMoved and touchEnded return
    // at once, so the race cannot be taken up again.
    knob = Knob::RaceOver;
    joystickKnob->setPosition(knobPlace);
    joystickKnob->setOpacity(OpacityFlag::Dimmed);
    joystickBase->setOpacity(OpacityFlag::Dimmed);

    // A ride-in left running would set the loser off again.
    cancelRideIn();
    // This also ends moveBg and the pedalling loop, and clears the player's clips before rest puts
    // her back in her set-up pose.
    stopPedalling();
    for (Rider* rider : {playerBody, opponentBody}) {
        rider->stopSmoke();
        rider->rest();
    }
    unschedule(&Self::moveOtherCycle);
    unschedule(&Self::cycleAnimation);
    unschedule(&Self::cycleAnimation2);
    unschedule(&Self::appreciation);
    scheduleOnce(&Self::compliteView, 5);
}

} // namespace pasture
