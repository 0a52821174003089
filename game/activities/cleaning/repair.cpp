// The repair: a new front tyre, and two cracks that fade as they are welded.
#include "game/activities/cleaning/tractor_cleaning.h"

#include <algorithm>

namespace pasture {
namespace {

using Self = phase2_tractorcleaning;

constexpr DesignRect frontWheel{.x = 436, .y = 330, .width = 50, .height = 50};
constexpr std::array<DesignPoint, 2> weldRings{{{549, 463}, {699, 492}}};
constexpr int torchZ = 100;
constexpr float tyreAboveFinger = 20;
constexpr float torchAboveFinger = 50;

// A crack's opacity is what is left of it.
constexpr int weldStep = 5;
constexpr int welded = 1;

bool isWelded(const Sprite* spot) {
    return spot->opacity() <= welded;
}

} // namespace

void phase2_tractorcleaning::moveTyre(Vec2 finger) {
    carry(finger, tyreAboveFinger);
    if (!frontWheel.meets(item(Tool::Tyre).box())) {
        return;
    }
    audio().playEffect("tyre put.mp3");
    // The tyre stays on the wheel, so nothing is seen to fly home.
    item(Tool::Tyre).setVisible(false);
    icon(Tool::Tyre).setVisible(true);
    tyreHint->setVisible(false);
    particleLayer->ShowParticle(false, DesignPoint{453, 338}, 0.1F);
    finishTurn();
    scheduleOnce(&Self::blinkhint, 1);
}

void phase2_tractorcleaning::lightTorch() {
    toolLoop = playLoop("welding gun.mp3");
    for (std::size_t spot = 0; spot < weldSpots.size(); ++spot) {
        if (!isWelded(weldSpots[spot])) {
            ringOver(spot).RoundHint(weldRings[spot], 0.5F);
        }
    }
}

void phase2_tractorcleaning::moveWelder(Vec2 finger) {
    const DesignPoint torch = carry(finger, torchAboveFinger);
    item(Tool::Welder).setZ(torchZ);
    const DesignRect tip{.x = torch.x + 80, .y = torch.y + 120, .width = 40, .height = 10};
    for (std::size_t spot = 0; spot < weldSpots.size(); ++spot) {
        const DesignPoint crack = placeOf(*weldSpots[spot]);
        const DesignRect aboveCrack{.x = crack.x - 25, .y = crack.y + 25, .width = 60, .height = 50};
        if (!isWelded(weldSpots[spot]) && tip.meets(aboveCrack)) {
            ringOver(spot).HideRoundHint();
            weldSpotIndex = spot;
            unschedule(&Self::schedulewelding);
            schedule(&Self::schedulewelding, whileHeld);
            burn(*weldSpots[spot]);
        }
    }
}

// The crack that the torch touched last burns on until the finger lifts.
void phase2_tractorcleaning::schedulewelding() {
    Sprite& spot = *weldSpots[weldSpotIndex];
    burn(spot);
    if (isWelded(&spot)) {
        panel->ShowPanel();
    }
}

void phase2_tractorcleaning::burn(Sprite& spot) {
    spot.setOpacity(std::max(spot.opacity() - weldStep, welded));
    if (!isWelded(&spot)) {
        return;
    }
    unschedule(&Self::schedulewelding);
    particleLayer->ShowParticle(false, placeOf(spot), 0.1F);
    const bool weldDone = std::ranges::all_of(weldSpots, isWelded);
    if (weldDone) {
        finishTurn();
    }
}

} // namespace pasture
