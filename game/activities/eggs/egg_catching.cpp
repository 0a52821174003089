// The hen yard, the rooster's flight, and what becomes of each egg.
#include "game/activities/eggs/egg_catching.h"

#include "engine/scene/label.h"

#include <utility>

namespace pasture {
namespace {

using Self = phase2_roostereggview;

// Drives a game of catching eggs from a rooster that flies to and fro. eggmethod, on a timer, may
// drop an egg from where the rooster is and hands it over in currentEgg; update watches that egg
// and passes it to catchEgg or missEgg, clearing the pointer so that it is judged once. Golden
// eggs alone raise eggCount. At ten, isComplete stops the judging and sends new touches to the
// result popup, and a second later viewcompleteparticle ends the flight and the laying.
constexpr int eggKinds = 4;
constexpr int goldenKind = 4;
constexpr int eggsToWin = 10;
constexpr int manyEggs = 6;
constexpr int oneDropIn = 4;
// The rooster lays only between these, where the basket can reach.
constexpr float layingFrom = 100 * fx;
constexpr float layingTo = 1000 * fx;
// An egg is judged at this height but falls on to belowWindow, where it removes itself, so a miss
// is dealt with while the sprite still exists.
constexpr float splatHeight = 50;
constexpr float belowWindow = -100 * fy;

constexpr int roosterZ = 3;
constexpr int fallingEggZ = 4;
constexpr int popupZ = 10;

constexpr ResultPopup::Style resultStyle{.backdrop = "Complete_PopupBg.png",
                                         .backdropScale = 0.8F,
                                         .exitDelay = 0,
                                         .menu = routes::hub(2),
                                         .replay = routes::activity(13, routes::Alternative::Second)};

// Over the top of the yard and out at the far side.
Action crossing(Vec2 facing, Vec2 exit) {
    // Two legs make a crossing of 3.6 seconds; the scaling of no length first turns the rooster
    // the way it will fly.
    constexpr float halfWay = 1.8F;
    return sequence(scaleTo(0, facing), moveTo(halfWay, DesignPoint{512, 500}), moveTo(halfWay, exit));
}

Label& writeOn(Sprite& icon, std::string_view text, float x) {
    return placeOn(icon, make<Label>(text, "Arial", 35), attachedAt({x, 33}));
}

} // namespace

void phase2_roostereggview::init() {
    scheduleOnce(&Self::SetKeypadON, 1.5F);
    sendScreenView("phase2_roostereggview");
    SetTouchOffWithDuration(1);
    addPanel();
    addParticleLayer(50);

    centreLayoutBox();
    place("phase2_rockstaregg_bg-ipphone.png", fullScreen());
    Sprite& fireSprite = place("phase2_rockstaregg_fire01.png", {.at = {72, 398}});
    fireSprite.run(forever(animate(
        {"phase2_rockstaregg_fire02.png", "phase2_rockstaregg_fire03.png", "phase2_rockstaregg_fire01.png"},
        0.2F)));
    basket.emplace(*this);
    addRooster();
    addCounter();
    arrows.emplace(*this);
    resultLayer = &add(make<ResultPopup>(resultStyle), popupZ);

    run(delay(0.5F), CCSoundAction::create("IT'S TIME TO  COLLECT THE EGGS .mp3", 1.9F));
    voiceGate.closeFor(1.96F);
    blinkHint();
    schedule(&Self::blinkHint, {.interval = DragArrows::period});
    // With a one-in-four chance at each tick of 0.2 seconds, an egg comes about every 0.8 seconds
    // while the rooster is within the laying range.
    schedule(&Self::eggmethod, {.interval = 0.2F});
}

void phase2_roostereggview::addRooster() {
    rooster = &placeSkeleton("Rooster", 0.3F, {.at = {1205, 384}, .scale = meanScale, .z = roosterZ});
    rooster->queue("Fly");
    rooster->run(forever(crossing(axisScale, DesignPoint{-200, 300} + towardsLeftEdge),
                         crossing(mirrored(axisScale), DesignPoint{1205, 300} + towardsRightEdge)));
    playLoop("rooster fly.mp3");
    scheduleOnce(&Self::roosteranimation, 1.1F);
}

void phase2_roostereggview::addCounter() {
    eggIcon = &place("phase2_rockstareggpanel_egg04.png", {.at = {542, 715}, .z = roosterZ});
    tensLabel = &writeOn(*eggIcon, "0", 70);
    unitsLabel = &writeOn(*eggIcon, "0", 90);
    writeOn(*eggIcon, "/10", 125);
}

void phase2_roostereggview::roosteranimation() {
    rooster->queue({"Fly", "Fly", "Fly_EB", "Fly", "Fly", "Fly", "Fly_EB"});
    run(delay(9.5F), call(this, &Self::roosteranimation));
}

void phase2_roostereggview::blinkHint() {
    arrows->wave();
}

void phase2_roostereggview::touchBegan(Vec2 point) {
    if (isComplete()) {
        resultLayer->press(point, *this, *panel);
    } else {
        isBasketHeld = basket->holds(point);
    }
}

// A finger that outruns the basket loses it.
void phase2_roostereggview::touchMoved(Vec2 point) {
    isBasketHeld = isBasketHeld && basket->holds(point);
    if (!isBasketHeld) {
        return;
    }
    unschedule(&Self::blinkHint);
    panel->HidePanel();
    arrows->park();
    basket->slideTo(point.x);
}

void phase2_roostereggview::touchEnded(Vec2 point) {
    panel->ShowPanel();
    isBasketHeld = false;
    logTouch(point);
}

void phase2_roostereggview::eggmethod() {
    const Vec2 from = rooster->position();
    if (dice().below(oneDropIn) != 1 || from.x < layingFrom || from.x > layingTo) {
        return;
    }
    // below(4) gives 0 to 3, so kinds run from 1 to 4 and one egg in four is golden on average.
    const int kind = 1 + dice().below(eggKinds);
    currentEgg = make<Sprite>(numbered("phase2_rockstaregg_egg0%d.png", kind));
    currentEgg->setTag(kind);
    place(currentEgg, {.offset = from, .z = fallingEggZ})
        .run(moveTo(1, Vec2{from.x, belowWindow}), removeSelf());
}

void phase2_roostereggview::update(float /*seconds*/) {
    if (currentEgg == nullptr || isComplete()) {
        return;
    }
    // Catching is tested first, so an egg already as low as splatHeight still counts if it touches
    // the catch zone.
    if (basket->catches(*currentEgg)) {
        catchEgg(*std::exchange(currentEgg, nullptr));
    } else if (currentEgg->position().y <= splatHeight) {
        missEgg(*std::exchange(currentEgg, nullptr));
    }
}

void phase2_roostereggview::catchEgg(Sprite& egg) {
    audio().playEffect("egg pick in basket.mp3");
    // Moves the egg from layer 4 to 2, between the back and the front of the basket, so that it
    // seems to drop in before it is hidden.
    egg.setZ(EggBasket::insideZ);
    egg.run(delay(0.1F), hide());
    if (egg.tag() == goldenKind) {
        countGoldenEgg();
    }
}

void phase2_roostereggview::missEgg(const Sprite& egg) {
    // The tag is tested first, so plain eggs never reach the gate.
    if (egg.tag() == goldenKind && voiceGate.pass(2)) {
        audio().playEffect(missVoiceUsed ? "NO PROBLEM BETTER LUCK NEXT TIME .mp3"
                                         : dice().pick(std::array{"AHH .mp3", "YOU MESSED IT .mp3"}));
        missVoiceUsed = true;
    }
    audio().playEffect("egg splat.mp3");
}

void phase2_roostereggview::countGoldenEgg() {
    constexpr std::array cheers{"SO SMART .mp3", "WELL DONE .mp3", "YOU ARE VERY QUICK .mp3"};
    ++eggCount;
    audio().playEffect(eggCount == manyEggs ? "YOU COLLECTED MANY EGGS .mp3" : dice().pick(cheers));
    particleLayer->ShowParticle(false, eggIcon->position(), 0.1F);
    if (!isComplete()) {
        // The tens label still reads 0, so seven eggs show as 07. At ten the units label goes and
        // the tens label takes the whole number, moved to 80, midway between the two places.
        unitsLabel->setText(std::to_string(eggCount));
        return;
    }
    unitsLabel->setVisible(false);
    tensLabel->setText(std::to_string(eggCount));
    tensLabel->setX(80);
    isBasketHeld = false;
    scheduleOnce(&Self::viewcompleteparticle, 1);
}

bool phase2_roostereggview::isComplete() const {
    // update stops judging eggs at ten, so the count can't step past this value and equality is
    // enough.
    return eggCount == eggsToWin;
}

void phase2_roostereggview::viewcompleteparticle() {
    // Has to go with the parking below, or the endless flight would carry the rooster off again.
    rooster->stopAllActions();
    rooster->setPosition(ParkedPosition);
    unschedule(&Self::eggmethod);
    particleLayer->ShowParticle(true, layoutCentre, 0.1F);
    resultLayer->grow();
    panel->HidePanel();
}

} // namespace pasture
