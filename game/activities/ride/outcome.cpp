// What the horse meets on its way, and the two ends of the ride: a barrel, or the hundredth coin.
#include "engine/scene/label.h"
#include "game/activities/ride/horse.h"
#include "game/activities/ride/landscape.h"
#include "game/activities/ride/ride.h"
#include "game/ui/result_popup.h"

namespace pasture {
namespace {

constexpr int coinsToWin = 100;
constexpr std::array cheers{"SUPERB .mp3", "BRAVO .mp3", "GREAT .mp3", "PERFECT .mp3", "VERY WELL DONE.mp3"};
constexpr float walkOutDistance = 100;
constexpr float walkOutSeconds = 2.5F;

} // namespace

void phase1_horseriding::update(float /*seconds*/) {
    // The barrel is tested before the coins, so a frame in which the horse hits one collects
    // nothing.
    if (state == State::Riding && landscape->hasBarrelIn(horse->barrelBox())) {
        fail();
    }
    // The state is read again for each coin, because collectCoin may end the ride. With 99 coins
    // and two more in reach, only one is counted, and the count stops at 100.
    while (state == State::Riding && landscape->takeCoinIn(horse->coinBox())) {
        collectCoin();
    }
    landscape->recycle();
}

void phase1_horseriding::collectCoin() {
    audio().playEffect("coin collect.mp3");
    ++CoinCount;
    writeTens(CoinCount / 10);
    unitsLabel->setText(std::to_string(CoinCount % 10));
    appre();
    if (CoinCount == coinsToWin) {
        state = State::Completed;
        audio().playEffect("LEVEL COMPLITED .mp3");
        scheduleOnce(&phase1_horseriding::horseFinalAction, 1);
        panel->HidePanel();
    }
}

void phase1_horseriding::appre() {
    sayOneOf(cheers, 2);
}

void phase1_horseriding::fail() {
    state = State::Failed;
    panel->HidePanel();
    // After a jump the hoofbeats are still waiting to start again, and without this they would
    // sound over the failure.
    unschedule(&phase1_horseriding::horseRunning);
    landscape->stopAllActions();
    horse->crash();
    // This silences all effects, so it has to come before the two sounds below.
    soundStop();
    audio().playEffect("LEVEL FAILED .mp3");
    audio().playEffect("HORSE HIT.mp3");
    result->setHeadline("Level Failed");
    result->grow(0.8F);
}

void phase1_horseriding::horseFinalAction() {
    result->setHeadline("Level Completed");
    result->grow(1);
    unschedule(&phase1_horseriding::horseRunning);
    audio().stopEffect(hoofbeats);
    audio().playEffect("horse walking.mp3");
    // The endless scrolling must end first, or it would add to the short move that follows. Land
    // and horse get the same distance and time.
    landscape->stopAllActions();
    landscape->run(moveBy(walkOutSeconds, DesignPoint{-walkOutDistance, 0}));
    horse->walkOut(walkOutDistance, walkOutSeconds);
    scheduleOnce(&phase1_horseriding::ViewComplete, 1);
    // The walk takes 2.5 seconds, so the walking sound is cut a second after it ends.
    scheduleOnce(&phase1_horseriding::soundStop, 3.5F);
}

void phase1_horseriding::ViewComplete() {
    particleLayer->ShowParticle(true, layoutCentre, 0.1F);
}

void phase1_horseriding::soundStop() {
    audio().stopAllEffects();
}

} // namespace pasture
