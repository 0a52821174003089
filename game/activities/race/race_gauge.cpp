// Builds a rider's bar and moves it on.
#include "game/activities/race/race_gauge.h"

namespace pasture {
namespace {

constexpr float barLength = 725;
// Where the ride-in leaves the bar and the face on it.
constexpr float rideInPercentage = 2.8F;
// The icon starts at 84, and the ride-in covers 445 of 16384 units, from 67 to 512: 84 + 725 * 445
// / 16384 is 103.69.
constexpr float rideInIconX = 103.69F;

} // namespace

RaceGauge::RaceGauge(Node& layer, int barNo, int girlNo, float barY, float iconY) {
    const Placement middle{.at = {424, barY}, .z = 100};
    placeOn(layer, numbered("cycle_%d_Progress_Back.png", barNo), middle);
    bar = &placeOn(layer, make<ProgressBar>(numbered("cycle_%d_Progress.png", barNo)), middle);
    // The bar grows from its left end, and along x only.
    bar->setMidpoint({0, 1});
    bar->setChangeRate({1, 0});
    icon = &placeOn(layer, numbered("cycle_Character_%d.png", girlNo),
                    {.at = {84, iconY}, .scale = axisScale * 0.3F, .z = 101});
}

// A share of 0.01 adds one percent to the bar and moves the face 7.25 design units.
void RaceGauge::advance(float share) {
    bar->setPercentage(bar->percentage() + 100 * share);
    icon->setX(icon->position().x + barLength * share * fx);
}

void RaceGauge::rideIn(float seconds) {
    bar->run(progressTo(seconds, rideInPercentage));
    icon->run(moveTo(seconds, {rideInIconX * fx, icon->position().y}));
}

// Both stay where the glide had brought them, so a later rideIn goes on from there.
void RaceGauge::stop() {
    bar->stopAllActions();
    icon->stopAllActions();
}

} // namespace pasture
