// The wash: soap turns mud into foam, the shower turns foam into drops, and the towel dries them.
#include "engine/scene/particles.h"
#include "game/activities/cleaning/tractor_cleaning.h"

#include <algorithm>
#include <span>

namespace pasture {
namespace {

using Self = phase2_tractorcleaning;

// A foam cell's opacity is how much lather it has.
constexpr int latherStep = 50;
constexpr int fullLather = OpacityFlag::Done;
constexpr int rinsed = 3;
constexpr int sprayStep = 50;
constexpr int soakStep = 10;

constexpr float soapAboveFinger = 20;
constexpr float towelAboveFinger = 30;
// From the finger that holds the shower: where the water starts, and where it lands.
constexpr DesignPoint toShowerHead{80, 135};
constexpr DesignPoint toSplash{220, 25};

constexpr DesignPoint aboveHarvester{692, 527};
// A shower that is held above this, and not too far right, rains on the whole harvester.
constexpr float soakingHeight = 500 * fy;
constexpr float soakingRightEdge = 483;
// Each of the first drops, while it is wet, makes one drop glint every second.
constexpr std::size_t glintMakers = 15;
constexpr float glintFade = 1.3F;
constexpr float rubSeconds = 0.5F;

DesignRect boxAround(DesignPoint centre, float width, float height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

bool isShowing(const Sprite* decal) {
    return decal->isVisible();
}

bool isFull(const Sprite* cell) {
    return cell->opacity() == fullLather;
}

bool isRinsed(const Sprite* cell) {
    return cell->opacity() <= rinsed;
}

// It ends in sight: towards the end glints are rare, and the child must find every drop.
Action glint() {
    return sequence(fadeTo(glintFade, 0), fadeTo(glintFade, 255), delay(1), fadeTo(3, 0),
                    fadeTo(glintFade, 255));
}

void lather(Sprite& cell) {
    const int thicker = cell.opacity() + latherStep;
    cell.setOpacity(thicker + latherStep > fullLather ? fullLather : thicker);
}

} // namespace

bool phase2_tractorcleaning::touches(const DesignRect& tool, const Node& decal) const {
    return tool.meets(boxAround(placeOf(decal), 50, 50));
}

void phase2_tractorcleaning::playRub(std::string_view file) {
    if (rubGate.pass(rubSeconds)) {
        rub = run(CCSoundAction::create(file, rubSeconds));
    }
}

void phase2_tractorcleaning::moveSoap(Vec2 finger) {
    const DesignPoint at = carry(finger, soapAboveFinger);
    const DesignRect soap = boxAround(at, 60, 100);
    for (Sprite* patch : dirt) {
        if (touches(soap, *patch)) {
            patch->setVisible(false);
        }
    }
    // The foam comes up below the soap, where the child can see it.
    const DesignRect belowSoap = boxAround(at - DesignPoint{0, 50}, soap.width, soap.height);
    for (Sprite* cell : foam) {
        if (!isFull(cell) && touches(belowSoap, *cell)) {
            playRub("soap rub.mp3");
            lather(*cell);
        }
    }
    const bool dirtCleared = std::ranges::none_of(dirt, isShowing);
    const bool foamFull = std::ranges::all_of(foam, isFull);
    if (dirtCleared && foamFull) {
        particleLayer->ShowParticle(false, DesignPoint{685, 484}, 0.1F);
        finishTurn();
        scheduleOnce(&Self::oneWayHint, 1);
    }
}

void phase2_tractorcleaning::turnOnShower(Vec2 finger) {
    showerMove(finger);
    showerParticle->restart();
    toolLoop = playLoop("shower.mp3");
}

// From the moment the shower is taken, the panel makes way for it.
void phase2_tractorcleaning::showerMove(Vec2 finger) {
    item(Tool::Shower).setPosition(finger + showerFromHand);
    showerParticle->setPosition(finger + toShowerHead);
    showerArea->setPosition(finger + toSplash);
    panel->HidePanel();
    unschedule(&Self::scheduleshower);
    if (finger.y >= soakingHeight && finger.x <= soakingRightEdge) {
        schedule(&Self::scheduleshower, whileHeld);
    }
}

void phase2_tractorcleaning::spray(Vec2 finger) {
    showerMove(finger);
    const DesignRect water = boxAround(inDesignUnits(showerArea->position()), 100, 100);
    for (std::size_t cell = 0; cell < foam.size(); ++cell) {
        if (touches(water, *foam[cell])) {
            rinse(cell, sprayStep);
        }
    }
    finishShowerIfRinsed();
}

void phase2_tractorcleaning::scheduleshower() {
    for (std::size_t cell = 0; cell < foam.size(); ++cell) {
        rinse(cell, soakStep);
    }
    finishShowerIfRinsed();
}

// What a cell loses goes to the drop of the same number, which stays hidden until all foam is gone.
void phase2_tractorcleaning::rinse(std::size_t cell, int step) {
    constexpr int thinnestLather = 55;
    if (isRinsed(foam[cell])) {
        return;
    }
    const int thinner = foam[cell]->opacity() - step;
    foam[cell]->setOpacity(thinner < thinnestLather ? rinsed : thinner);
    if (cell < drops.size()) {
        drops[cell]->setOpacity(drops[cell]->opacity() + step);
    }
}

void phase2_tractorcleaning::finishShowerIfRinsed() {
    const bool showerDone = std::ranges::all_of(foam, isRinsed);
    if (!showerDone) {
        return;
    }
    for (Sprite* drop : drops) {
        drop->setVisible(true);
    }
    schedule(&Self::BlinkWaterDot, {.interval = 1});
    particleLayer->ShowParticle(false, aboveHarvester, 0.1F);
    finishTurn();
    scheduleOnce(&Self::oneWayHint, 1);
}

void phase2_tractorcleaning::BlinkWaterDot() {
    const auto glints = std::ranges::count_if(std::span(drops).first(glintMakers), isShowing);
    for (int i = 0; i < glints; ++i) {
        Sprite& drop = *dice().pick(drops);
        drop.stopAllActions();
        drop.run(glint());
    }
    // When the glinting is over, whatever is still wet shows at once.
    if (glints == 0) {
        unschedule(&Self::BlinkWaterDot);
        for (Sprite* drop : drops) {
            drop->stopAllActions();
            drop->run(fadeTo(glintFade, 255));
        }
    }
}

void phase2_tractorcleaning::moveTowel(Vec2 finger) {
    const DesignRect towel = boxAround(carry(finger, towelAboveFinger), 100, 100);
    for (Sprite* drop : drops) {
        if (isShowing(drop) && touches(towel, *drop)) {
            playRub("towel.mp3");
            drop->setVisible(false);
        }
    }
    const bool towelDone = std::ranges::none_of(drops, isShowing);
    if (towelDone) {
        particleLayer->ShowParticle(false, aboveHarvester, 0.1F);
        scheduleOnce(&Self::viewComplete, 1.5F);
        // A quick child must not be told to wipe what is already dry.
        stopAllActions();
        finishTurn();
    }
}

} // namespace pasture
