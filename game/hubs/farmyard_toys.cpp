// What the farmyard's toys do when they are tapped.
#include "engine/scene/particles.h"
#include "game/hubs/farmyard.h"
#include "game/ui/motions.h"
#include "game/ui/sky.h"
#include "game/ui/timed_actions.h"

namespace pasture {
namespace {

// Turns a tap into a toy's animation and keeps a toy from being started again halfway. Most toys
// mark themselves as cooling down through their opacity and are armed again as the last step of
// their sequence; the submarine and the grass tuft count as ready when they have no running
// action. Longer scenes are passed on from method to method: the tractor's by calls at the end of
// its moves, the crows' by a timer. Several sequences run side by side on different nodes, so
// their delays have to be kept in step by hand.
struct Dive {
    DesignPoint down;
    DesignPoint up;
    float scale;
    // Among the pond's slices.
    int z;
};

// Twice it comes up farther away, and then it returns.
constexpr std::array<Dive, 3> dives{{
    {.down = {295, 485}, .up = {362, 581}, .scale = 0.8F, .z = 2},
    {.down = {362, 500}, .up = {425, 605}, .scale = 0.65F, .z = 1},
    {.down = {425, 325}, .up = {295, 565}, .scale = 1, .z = 3},
}};

// Matched by index with the crows: two flee to the right and the third upwards.
constexpr std::array<DesignPoint, 3> crowRefuges{{{1300, 751}, {1300, 669}, {688, 900}}};
constexpr DesignPoint scooterHome{107, 305};
constexpr DesignPoint tractorHome{1130, 284};

// Suits toys that stand still between taps. A toy with an endless action would never pass.
bool isAtRestAt(const Node& toy, Vec2 point) {
    return toy.actionCount() == 0 && toy.box().holds(point);
}

// Belongs at the end of a toy's sequence, because from then on isArmedAt can accept a tap again.
Action armAgain() {
    return fadeTo(0.1F, OpacityFlag::Armed);
}

} // namespace

// The first match wins, so where boxes overlap the earlier toy plays alone. The mouse is tested by
// its box only, so a tap during its hiding starts the hiding anew.
void Phase03_Mainview::tapGroundToys(Vec2 point) {
    if (mouse->box().holds(point)) {
        mouseHides(point);
    } else if (isArmedAt(*scooter, point)) {
        Scooter_action();
    } else if (isArmedAt(*squirrel.node, point)) {
        react(squirrel);
    } else if (isArmedAt(*grandfather.node, point)) {
        react(grandfather);
    } else if (isArmedAt(*tractor, point)) {
        tractorSetsOut();
    } else if (isArmedAt(*shower, point)) {
        showerRuns();
    } else if (isArmedAt(*scarecrow, point)) {
        scarecrowShakes();
    } else if (isAtRestAt(*submarine, point)) {
        submarineDives();
    }
}

// True if the tap is used up. Clouds never use it up.
bool Phase03_Mainview::tapWindToys(Vec2 point) {
    // Comes before the tests that return, so that clouds puff even when another toy uses up the
    // tap.
    puffClouds(clouds, point);
    if (isArmedAt(*windmillWings, point)) {
        windmillWings->setOpacity(OpacityFlag::CoolingDown);
        audio().playEffect("wind wheel.mp3");
        // Two full turns in one second are added to the slow endless spin, which goes on
        // underneath.
        windmillWings->run(rotateBy(1, 720), armAgain());
        return true;
    }
    for (const WindWheel& wheel : windWheels) {
        if (wheel.blades->box().holds(point)) {
            whirl(wheel);
            return true;
        }
    }
    if (isAtRestAt(*grassTuft, point)) {
        // The two turns cancel out, so the tuft ends upright. While they run it is not at rest,
        // and a second tap cannot leave it leaning.
        grassTuft->run(elasticIn(rotateBy(0.7F, 21)), elasticOut(rotateBy(0.7F, -21)));
        return true;
    }
    return false;
}

void Phase03_Mainview::swayInTheWind(const WindWheel& wheel) {
    for (Sprite* blades : {wheel.blades, wheel.rearBlades}) {
        blades->run(rock(1.5F, -12));
    }
}

// Replaces the sway by two turns of 3 seconds, then starts the sway again after 6.1 seconds, just
// when the turns are over. The delayed call runs on the front blades, so a new tap during the
// whirl stops it along with the turning, and an old call cannot start the sway too early.
void Phase03_Mainview::whirl(const WindWheel& wheel) {
    for (Sprite* blades : {wheel.blades, wheel.rearBlades}) {
        blades->stopAllActions();
        blades->run(repeat(2, rotateBy(3, 360)));
    }
    // The wheel is captured by value, as the call comes long after this method has returned.
    const auto windSmallNormal = [wheel] { swayInTheWind(wheel); };
    wheel.blades->run(delay(6.1F), call(windSmallNormal));
}

void Phase03_Mainview::mouseHides(Vec2 point) {
    constexpr DesignPoint upperHole{346, 441};
    constexpr DesignPoint lowerHole{60, 94};
    // The height of the tap tells which hole the mouse is in: the holes lie at 94 and 441, on
    // either side of 400. A tap at 100 therefore sends it to the upper hole.
    const DesignPoint otherHole = inDesignUnits(point).y < 400 ? upperHole : lowerHole;
    mouse->stopAllActions();
    // An earlier hiding may have been stopped with the mouse half shrunk, so the full size is
    // restored first.
    mouse->setScale(meanScale);
    mouse->run(scaleTo(0.3F, 0), delay(1), placeAt(otherHole), scaleTo(0.3F, meanScale));
}

// Off to the right, back much too fast, and a crash.
void Phase03_Mainview::Scooter_action() {
    run(CCSoundAction::create("SCOOTER GO.mp3", 4.35F));
    run(delay(6), CCSoundAction::create("SCOOTER COME.mp3", 4.05F));
    scooter->setOpacity(OpacityFlag::CoolingDown);
    // The return starts after 0.1 + 5 + 1 = 6.1 seconds and ends 1.6 later, at 7.7, which is the
    // accident's delay below. The scooter ends at x = 107 + 1200 - 1300 = 7 and stays there for 6
    // seconds before it is put back home. The scalings take no time and turn it to face its way.
    scooter->run(delay(0.1F), moveBy(5, DesignPoint{1200, 0}), scaleTo(0, mirrored(axisScale)), delay(1),
                 moveBy(1.6F, DesignPoint{-1300, 0}), scaleTo(0, axisScale), delay(6), placeAt(scooterHome),
                 armAgain());
    scooterTrail->run(delay(0.5F), animate(frames("ph3_scooter_particle%d.png", 1, 18), 0.06F));
    accident->run(delay(7.7F), show(), animate(frames("ph3_accident%d.png", 1, 18), 0.06F));
    scooter->setToSetupPose();
    scooter->play("Run");
    scooter->queue({"Run", "Vehicle_Start"});
    scooter->queue("Run", Loop::Yes);
}

// Stops the nosing in and out, which may be anywhere in its 70 units, so the trip starts at an x
// between 1060 and 1130 and ends between 580 and 650. Tractor_Out takes over when the move is
// done.
void Phase03_Mainview::tractorSetsOut() {
    tractor->setOpacity(OpacityFlag::CoolingDown);
    tractor->setZ(25);
    tractor->stopAllActions();
    audio().playEffect("tractor sound.mp3");
    tractor->run(moveBy(6, DesignPoint{-480, -20}), call(this, &Phase03_Mainview::Tractor_Out));
}

void Phase03_Mainview::Tractor_Out() {
    tractor->setZ(26);
    tractor->play("keeping_hay");
    tractor->queue("Walk", Loop::Yes, 2.7F);
    // From an x of at most 650, the move of -800 takes the tractor to -150 or beyond, past the
    // left edge, so the jump back to tractorHome is not seen. It is armed only once it is there.
    tractor->run(delay(1), CCSoundAction::create("grass put down.mp3", 0.89F), delay(1),
                 moveBy(6, DesignPoint{-800, -90}), delay(2), placeAt(tractorHome),
                 fadeTo(0, OpacityFlag::Armed), call(this, &Phase03_Mainview::Tractor_reset));
    // The bale appears while the tractor is still standing, since its two delays alone last 2
    // seconds.
    hayBale->run(delay(2), show());
}

void Phase03_Mainview::Tractor_reset() {
    tractor->queue("carrying_hay", Loop::Yes);
    hayBale->setVisible(false);
}

// The pig jumps along with the shower: its idling is cleared, the clip plays, and idling starts
// again after a second. The shower's own rocking returns to upright in 0.4 seconds, but it takes
// no new tap for about 3.1.
void Phase03_Mainview::showerRuns() {
    pig.node->stopAllActions();
    pig.node->clearTracks();
    pig.node->play("jump_happy_EB");
    pig.node->run(delay(1), startIdling(*pig.node, *pig.role->habits));

    shower->setOpacity(OpacityFlag::CoolingDown);
    shower->run(repeat(2, rotateBy(0.1F, -5), rotateBy(0.1F, 5)));
    shower->run(delay(3), armAgain());
    showerParticles->restart();
}

void Phase03_Mainview::scarecrowShakes() {
    audio().playEffect("scarecrow move.mp3");
    audio().playEffect("birds fly.mp3");
    scarecrow->setOpacity(OpacityFlag::CoolingDown);
    // The crows come back 8 seconds after they are scared and fly for 6, so they are perched by
    // 14. Arming at 15 keeps a new scare from catching them in the air.
    scarecrow->run(delay(15), armAgain());
    scarecrow->queue("animation");
    crows_actions();
}

void Phase03_Mainview::crows_actions() {
    for (std::size_t i = 0; i < crows.size(); ++i) {
        Skeleton& crow = *crows[i].node;
        crow.clearTracks();
        crow.stopAllActions();
        crow.play("Flying", Loop::Yes);
        crow.run(moveTo(5, crowRefuges[i]));
    }
    scheduleOnce(&Phase03_Mainview::crow_back, 8);
}

// Turns the crows round for the flight home, then restores the scale and the idling from their
// roles once they reach the perch. Together with the wait of 8 seconds this must fit into the
// scarecrow's cooling down.
void Phase03_Mainview::crow_back() {
    for (const auto& [crow, role] : crows) {
        const Placement& perch = role->placement;
        crow->setScale(mirrored(perch.scale));
        crow->play("Flying", Loop::Yes);
        crow->stopAllActions();
        const Action crows_Scale = scaleTo(0, perch.scale);
        crow->run(moveTo(6, perch.at), crows_Scale, startIdling(*crow, *role->habits));
    }
}

void Phase03_Mainview::submarineDives() {
    run(delay(0.5F), CCSoundAction::create("submarine down in water.mp3", 2.92F),
        CCSoundAction::create("submarine out off water.mp3", 1.82F));
    // The state counts from 1 and the array from 0. With state 3 the last dive is used and the
    // state goes back to 1; otherwise it moves on by one. Each dive goes down at the x where the
    // one before came up: 295, 362, 425, then home to 295.
    const Dive& dive = dives[submarineState - 1];
    const bool returning = submarineState == std::ssize(dives);
    submarineState = returning ? 1 : submarineState + 1;
    // Set before the dive starts, so that the nearer slices already cover the submarine as it goes
    // down.
    submarine->setZ(dive.z);
    submarine->run(together(jumpBy(0.5F, {}, 100 * fy), rotateBy(0.5F, -21), moveTo(0.6F, dive.down)),
                   scaleTo(0, DS * dive.scale), delay(returning ? 2.3F : 2),
                   together(rotateBy(0.3F, 21), elasticOut(moveTo(0.5F, dive.up), 0.9F)));
}

} // namespace pasture
