// The orchard, the girl on her ladder, and the way of an apple into her basket.
#include "game/activities/apples/apple_picking.h"

#include "engine/skeleton/pose.h"
#include "game/ui/motions.h"

namespace pasture {
namespace {

using Self = Phase3_girlApplecollect;

// Builds the orchard scene and runs its drag from tree to basket. A touch on a hanging apple makes
// it the selected one, moves carry it, and it either drops into the basket during a move or goes
// home when the finger lifts. The apple's opacity marks it as delivered, and a count of deliveries
// starts the ending once it reaches the number of apples. The girl's clips run alongside: a
// reaction cancels her idle loop, which has to be scheduled anew afterwards.
constexpr std::array<Vec2, 10> homePoints{
    DesignPoint{428, 594} + Vec2{0, I5_Width / 2},
    DesignPoint{522, 658},
    DesignPoint{625, 694},
    DesignPoint{714, 644},
    DesignPoint{792, 579},
    DesignPoint{761, 433},
    DesignPoint{674, 517},
    DesignPoint{559, 550},
    DesignPoint{545, 438},
    DesignPoint{628, 412},
};

// It lies below the basket, and is tested against a point as far below the finger.
constexpr DesignRect basketZone{.x = 378, .y = 260, .width = 50, .height = 50};
// The apple rides above the finger, so that a small hand does not hide it.
constexpr DesignPoint aboveFinger{0, 80};
// How long the girl takes to climb up, or to look at a picked apple.
constexpr float gestureSeconds = 1.8333F;

constexpr int hintZ = 50;
constexpr int returnedAppleZ = 1;
constexpr int girlZ = 3;
// Above girlZ, so that the carried apple passes in front of the girl; a returned one hangs behind
// her again.
constexpr int carriedAppleZ = 4;
constexpr int behindBasketWall = -1;

Action swing() {
    return sway(0.5F, 10);
}

bool isOverBasket(Vec2 finger) {
    const DesignPoint at = inDesignUnits(finger);
    // With the finger at (390, 360) the apple is drawn at y 440, but the small rectangle tested
    // lies at (390, 280), which meets the zone.
    return basketZone.meets(DesignRect{.x = at.x, .y = at.y - 80, .width = 10, .height = 5});
}

// In the basket's own points.
Vec2 placeInHeap() {
    // With rolls of 0 to 60 and 0 to 25, x lies between 30 and 90 and y between 85 and 110.
    const int x = 30 + dice().below(61);
    const int y = 85 + dice().below(26);
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

void Phase3_girlApplecollect::init() {
    scheduleOnce(&Self::SetKeypadON, 1.5F);
    sendScreenView("Phase3_girlApplecollect");
    SetTouchOffWithDuration(2);
    addParticleLayer(99);
    addPanel();
    panel->moveArrowsToTopRow();
    addHintLayer(hintZ);

    centreLayoutBox();
    place("phase3_girlapplebg-iphone.png", fullScreen());
    place("phase3_girlappletree.png", {.at = {627, 413}});
    hangApples();
    addGirl();

    run(delay(0.5F), CCSoundAction::create("IT;S TIME TO PLUCK SOME FRUITS .mp3", 2.08F));
    voiceGate.closeFor(2.1F);
    scheduleOnce(&Self::blinkHint, 1.1F);
}

void Phase3_girlApplecollect::hangApples() {
    for (const Vec2 home : homePoints) {
        // Held by its top, so that the swing turns it about the stalk.
        Sprite& apple = place("phase3_girlapple_apple.png", {.offset = home, .anchor = Anchor::Top});
        apple.run(swing());
        // selectedApple points into this vector, so nothing may be added to it once touches begin.
        apples.push_back({&apple, home});
    }
}

void Phase3_girlApplecollect::addGirl() {
    girl = &placeSkeleton("Stair_Girl", 0.5F, {.at = {352, 80}, .scale = meanScale, .z = girlZ});
    girl->queue("Up_With_Bag");
    scheduleOnce(&Self::idealanimation, gestureSeconds);

    basket = &CCSkeletonSprite::create("phase3_girlapplebasket-top.png", *girl);
    // The turning is left to update(), which works it out from the bone.
    basket->CanUpdateRotation(false);
    basket->AttachBone("bone14", {30, 0}, {-1.13F, -1.13F}, -157);
}

void Phase3_girlApplecollect::update(float /*seconds*/) {
    if (const Bone* bone = basket->GetBone()) {
        // Takes the arm's own turn off the basket's fixed offset: with an offset of -157 and a
        // bone at 10, the basket is set to -167.
        basket->setRotation(basket->GetOffsetRotation() - bone->local.rotation);
    }
}

std::vector<Guide> Phase3_girlApplecollect::guides() const {
    // The hint layer goes to -50 while the screen is captured and back to 50 afterwards.
    return {{hintLayer, -hintZ, hintZ}};
}

void Phase3_girlApplecollect::touchBegan(Vec2 point) {
    for (Apple& apple : apples) {
        if (!apple.isInBasket() && apple.sprite->box().holds(point)) {
            pick(apple);
        }
    }
}

void Phase3_girlApplecollect::pick(Apple& apple) {
    audio().playEffect("tap.mp3");
    // The swing has to stop first, or it would go on turning the apple after the rotation is set
    // to 0.
    apple.sprite->stopAllActions();
    apple.sprite->setRotation(0);
    apple.sprite->setZ(carriedAppleZ);
    selectedApple = &apple;

    react("Right_U_Happy_wITHbAG");
    // After react(), which would otherwise cancel it.
    scheduleOnce(&Self::idealanimation, gestureSeconds);
    unschedule(&Self::blinkHint);
    hintLayer->HideHint();
    hintLayer->RoundHint(DesignPoint{381, 394}, 0.5F);
}

void Phase3_girlApplecollect::touchMoved(Vec2 point) {
    if (selectedApple == nullptr) {
        return;
    }
    selectedApple->sprite->setPosition(point + aboveFinger);
    panel->HidePanel();
    if (isOverBasket(point)) {
        // This clears selectedApple, so the rest of the drag does nothing.
        putInBasket(*selectedApple->sprite);
    }
}

void Phase3_girlApplecollect::putInBasket(Sprite& apple) {
    panel->ShowPanel();
    audio().playEffect("apple put in basket.mp3");
    // The mark that isInBasket() reads: from here on the apple can be neither picked nor hinted
    // at.
    apple.setOpacity(OpacityFlag::Done);
    // As the basket's child the apple moves along with it, and its scale and position below are
    // counted in the basket's terms.
    basket->add(apple.shared_from_this(), behindBasketWall);
    apple.setScale(1);
    apple.setPosition(placeInHeap());
    selectedApple = nullptr;

    particleLayer->ShowParticle(false, DesignPoint{373, 378}, 0.1F);
    hintLayer->HideRoundHint();
    sayOneOf(std::array{"YES .mp3", "BE CAREFUL .mp3"}, 1.6F);
    // Before celebrate(), because react() clears the tracks and would drop the clips queued there.
    react("Left_U_Happy_wITHbAG");
    if (++appleCount == apples.size()) {
        celebrate();
    }
}

void Phase3_girlApplecollect::touchEnded(Vec2 point) {
    hintLayer->HideRoundHint();
    if (appleCount < apples.size()) {
        scheduleOnce(&Self::blinkHint, 0.8F);
    }
    // Still selected means that it never reached the basket. pick() has set it upright, so the
    // swing can start afresh from its home point.
    if (selectedApple != nullptr) {
        panel->ShowPanel();
        selectedApple->sprite->run(swing());
        selectedApple->sprite->setZ(returnedAppleZ);
        selectedApple->sprite->setPosition(selectedApple->home);
        selectedApple = nullptr;
    }
    logTouch(point);
}

void Phase3_girlApplecollect::react(std::string_view clip) {
    // Otherwise the idle clips could be queued behind the reaction.
    unschedule(&Self::idealanimation);
    girl->clearTracks();
    girl->play(clip);
}

void Phase3_girlApplecollect::idealanimation() {
    constexpr std::string_view stand = "Ideal_U_Normal_wITHbAG";
    constexpr std::string_view blink = "Ideal_U_Normal_EB_wITHbAG";
    girl->queue({stand, stand, blink, stand, stand, blink, stand, stand});
    // The loop keeps itself going this way until react() cancels it.
    rescheduleOnce(&Self::idealanimation, 10.7F);
}

// Picking an apple cancels this, and nothing asks for it once the tree is bare.
void Phase3_girlApplecollect::blinkHint() {
    // The copy holds pointers and points, so erasing from it leaves `apples` and the sprites as
    // they are.
    std::vector<Apple> onTree = apples;
    std::erase_if(onTree, [](const Apple& apple) { return apple.isInBasket(); });
    hintLayer->BlinkHint(dice().pick(onTree).home + DesignPoint{40, -50}, 1);
}

void Phase3_girlApplecollect::celebrate() {
    // Waits the same 1.6 seconds that were given to the cheer for the last apple.
    run(delay(1.6F), CCSoundAction::create("HA HA THE BASKET IS FULL OF FRUITS NOW .mp3", 3.62F));
    girl->queue({"Ideal_Fully_Happy_U_With_Bag_", "Down_With_bag_Happy"});
    girl->queue("Ideal_Happy_D_With_Bag", Loop::Yes);
    // With the further second in girlDownAnimation(), viewComplete() comes 3.7 seconds after the
    // last apple.
    scheduleOnce(&Self::girlDownAnimation, 2.7F);
}

void Phase3_girlApplecollect::girlDownAnimation() {
    scheduleOnce(&Self::viewComplete, 1);
}

void Phase3_girlApplecollect::viewComplete() {
    celebrateFinish(0.1F);
}

} // namespace pasture
