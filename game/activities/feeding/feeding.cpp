// Sets the feeding scene up, and lets the child pick, carry and drop a food.
#include "game/activities/feeding/feeding.h"

#include "engine/scene/particles.h"
#include "game/activities/feeding/hungry_animal.h"
#include "game/app/globals.h"
#include "game/ui/pointing_hand.h"

#include <algorithm>

namespace pasture {
namespace {

// The voice for the panel's entry in `addFoodPanel` waits for the same delay, so sound and
// movement start together.
constexpr float slideDelay = 0.5F;
constexpr int boardZ = 10;
// One above the board, so that the icons are drawn on top of it.
constexpr int iconZ = 11;

// Added once, in the constructor. The hit test, the bite, the crumbs and the pointing hand all
// work from the lifted point, not from the table's `mouth`.
constexpr Vec2 mouthLift{0, 10};
// The food rides above the finger, so that a small hand does not hide it.
constexpr Vec2 aboveFinger{0, 70 * fx};
// Used twice in `touchEnded`: the carried picture vanishes and the icon returns at the same
// moment.
constexpr float flyBackSeconds = 0.2F;

} // namespace

// `view` is declared before `MouthPoint` in the class and so is set first, which the second
// initialiser relies on. An unknown number still gives a usable view, the first one.
FoodView_All::FoodView_All()
    : view(feeding::viewNumbered(FoodViewNumber)), MouthPoint(view.mouth + mouthLift) {}

// The order matters: the panel must exist before its arrows are moved, and the foods, animal and
// hand must exist before a touch or the scheduled hint uses them. File names take `view.number`,
// not the global, so they still fit the view when the lookup has fallen back to the first.
void FoodView_All::init() {
    sendScreenView("FoodView_All");
    SetTouchOffWithDuration(2);
    addPanel();
    panel->moveArrowsToTopRow();
    centreLayoutBox();
    place(numbered("FV_BG_Iphone_V%d.png", view.number), fullScreen());
    addParticleLayer(10000);
    setOtherObject();
    addFoodPanel();

    animal = &add(make<feeding::HungryAnimal>(view), 5);
    animal->Ideal_Animation();
    // A view without a hub leaves the global as it is; in the table only view 2 sets one.
    LevelScreen_NO = view.hub.value_or(LevelScreen_NO);
    run(delay(0.75F), CCSoundAction::create(numbered("FV_START_VOCAL_V%d.mp3", view.number), 4));

    addCrumbs();
    hand = &addPointingHand(*this, 500);
    // The hint reads the first icon's position when it starts, so it waits until the panel has
    // begun to slide in at half a second and has had time to settle.
    scheduleOnce(&FoodView_All::showHandIndication, 1);
    if (view.insects) {
        releaseInsects(*this, *view.insects);
    }
}

// Builds the board, then for each slot an icon on it and a second picture that waits at
// `ParkedPosition` until `pick` fetches it. The two board positions mirror each other across a
// width of 1024: 70 + 954.
void FoodView_All::addFoodPanel() {
    const Side side = view.PanelDirection;
    const float boardX = side == Side::Left ? 70 : 954;
    const float slotX = boardX + 10;
    const auto addPiece = [&](std::string_view file, DesignPoint at, Vec2 scale, int z) {
        Sprite& piece = place(file, {.at = at, .offset = towardsEdge(side), .scale = scale, .z = z});
        return &slideIn(piece, side, slideDelay);
    };
    sidePanel = addPiece(sideBoardPicture, {boardX, layoutCentre.y}, {DS, fy}, boardZ);
    run(delay(slideDelay), CCSoundAction::create("PANNEL ENTRY.mp3", 0.44F));

    // The number is the diet's, not the view's: view 4 eats dog food, so its third icon is
    // FV_V2_Food_Panel_3.png.
    const std::string icons = numbered("FV_V%d_Food_Panel_", static_cast<int>(view.FoodType));
    // Slots count from 1 and the array from 0, hence the `slot - 1` here and in `bite`.
    for (int slot = 1; slot <= feeding::slotCount; ++slot) {
        foods[slot - 1] = {
            .slot = slot,
            .icon =
                addPiece(icons + numbered("%d.png", slot), {slotX, slotHeights[slot - 1]}, meanScale, iconZ),
            .moveItem =
                &place(foodPicture(slot, 1), {.offset = ParkedPosition, .scale = meanScale, .z = 100}),
        };
    }
    // The long foods, carrot and sausage, are held at a slant.
    foods[1].moveItem->setRotation(-15);
}

void FoodView_All::addCrumbs() {
    // Dog food crumbs start lower than the mouth point; for the other animals they start right at
    // it.
    const Vec2 drop{0, feedsDog() ? 30 * fx : 0};
    crumbs = &place(make<Particles>("eating_particale.plist"),
                    {.offset = MouthPoint - drop, .scale = meanScale, .z = 100});
    // Each `crunch` restarts the system, so this is the length of one burst and not of the whole
    // meal.
    crumbs->definition().duration = 0.25F;
    // No crumbs may fly before the first bite, which also chooses their picture.
    crumbs->stop();
}

// One round takes 0.1 + 0.25 + 0.75 + 0.25 + 0.4 = 1.75 seconds. The old loop is stopped first, or
// two would pull at the hand together.
void FoodView_All::showHandIndication() {
    hand->stopAllActions();
    hand->run(forever(moveTo(0.1F, foods.front().icon->position()), show(), delay(0.25F),
                      moveTo(0.75F, MouthPoint), delay(0.25F), hide(), delay(0.4F)));
}

void FoodView_All::hideHand() {
    // A food picked before the hint has appeared would otherwise be followed by a hand that comes
    // up in mid-carry.
    unschedule(&FoodView_All::showHandIndication);
    withdraw(*hand);
}

// The pointers are null until `init` has filled them, so the list is of use only after that.
std::vector<Guide> FoodView_All::guides() const {
    std::vector<Guide> list{{sidePanel, -boardZ, boardZ}};
    for (const Food& food : foods) {
        list.push_back({food.icon, -iconZ, iconZ});
    }
    list.push_back({hand, -1000, 1000});
    return list;
}

void FoodView_All::touchBegan(Vec2 point) {
    // `HeldFood` stays set during the meal too, so no second food can be picked until `resetTag`
    // clears it.
    if (HeldFood != nullptr) {
        return;
    }
    for (Food& food : foods) {
        // The icon's opacity doubles as its state: `pick` hides it, and it is armed again only
        // when its food has flown home or been eaten.
        if (food.icon->box().holds(point) && food.icon->opacity() > OpacityFlag::Busy) {
            pick(food, point);
            return;
        }
    }
}

void FoodView_All::pick(Food& food, Vec2 finger) {
    audio().playEffect("tap.mp3");
    // The pointer stays good because `foods` is a fixed array inside this object.
    HeldFood = &food;
    food.icon->setOpacity(OpacityFlag::Hidden);
    food.moveItem->setOpacity(OpacityFlag::Armed);
    food.moveItem->setPosition(finger + aboveFinger);
    animal->LookOnFoodSideAnim(food.slot);
    hideHand();
}

// The bite starts as soon as the food's box covers the mouth, with the finger still down. From
// then on `eating` makes `isCarrying` false, so further moves cannot drag the food out of the
// mouth.
void FoodView_All::touchMoved(Vec2 point) {
    if (!isCarrying()) {
        return;
    }
    HeldFood->moveItem->setPosition(point + aboveFinger);
    panel->HidePanel();
    if (HeldFood->moveItem->box().holds(MouthPoint)) {
        bite(*HeldFood);
    }
}

void FoodView_All::touchEnded(Vec2 point) {
    logTouch(point);
    // Also true when the finger lifts after a bite: the food then belongs to the meal, and
    // `resetTag` puts it back.
    if (!isCarrying()) {
        return;
    }
    Sprite& icon = *HeldFood->icon;
    HeldFood->moveItem->run(moveTo(flyBackSeconds, icon.position()), fadeTo(0, OpacityFlag::Hidden));
    icon.run(delay(flyBackSeconds), fadeTo(0, OpacityFlag::Armed));
    // Cleared at once, not after the flight, so another food can be picked while this one is still
    // on its way.
    HeldFood = nullptr;
    panel->ShowPanel();
    // The hint returns only while nothing has been fed, and a little after the icon is back: 0.25
    // against 0.2 seconds.
    if (FedCount() == 0) {
        rescheduleOnce(&FoodView_All::showHandIndication, 0.25F);
    }
}

// Counts different foods, not meals: the flag stays set, so a carrot eaten three times counts
// once.
int FoodView_All::FedCount() const {
    return static_cast<int>(std::ranges::count(foods, true, &Food::FedFlag));
}

} // namespace pasture
