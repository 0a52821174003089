// A food is eaten: it shrinks bite by bite at the mouth, crumbs fly, and it comes back to the panel.
#include "engine/scene/particles.h"
#include "game/activities/feeding/feeding.h"
#include "game/activities/feeding/hungry_animal.h"

namespace pasture {
namespace {

struct Serving {
    const char* crumbs;
    // How far below the mouth the food's middle starts, in design units.
    float drop;
    // Swallowed whole.
    bool gulped = false;
};
using Servings = std::array<Serving, feeding::slotCount>;

constexpr const char* green = "EatingPRT_Text_G.png";
constexpr const char* red = "EatingPRT_Text_R.png";
constexpr const char* brown = "EatingPRT_Text_BR.png";
constexpr const char* white = "EatingPRT_Text_W.png";

// Cabbage, carrot, cucumber, lettuce, apple.
constexpr Servings greens{{{green, 40}, {red, 60}, {green, 40}, {green, 40}, {red, 40}}};
// Biscuit, sausage, kibble, steak, drumstick.
constexpr Servings dogFood{
    {{.crumbs = white, .drop = 40, .gulped = true}, {red, 60}, {brown, 60}, {red, 60}, {red, 60}}};

constexpr int foodFrames = 5;
constexpr int appreciationLines = 18;

} // namespace

std::string FoodView_All::foodPicture(int slot, int frame) const {
    return numbered("FV_V%d", static_cast<int>(view.FoodType)) + numbered("_Food_%d", slot) +
           numbered("_Anim_%d.png", frame);
}

void FoodView_All::bite(Food& food) {
    const Serving& serving = (feedsDog() ? dogFood : greens)[food.slot - 1];
    food.moveItem->setPosition(MouthPoint - DesignPoint{0, serving.drop});
    crumbs->setImage(serving.crumbs);
    if (serving.gulped) {
        gulp(food);
    } else {
        nibble(food);
    }
    food.FedFlag = true;
    eating = true;
}

void FoodView_All::gulp(Food& food) {
    food.moveItem->run(delay(0.25F), crunch(), scaleTo(0.25F, meanScale * 0.4F),
                       fadeTo(0, OpacityFlag::Hidden), scaleTo(0, meanScale));
    animal->chew(1);
    animal->queueStanding();
    scheduleOnce(&FoodView_All::resetTag, 1);
}

void FoodView_All::nibble(Food& food) {
    const feeding::Appetite& appetite = view.appetite;
    std::vector<std::string> bites;
    for (int frame = 2; frame <= foodFrames; ++frame) {
        bites.push_back(foodPicture(food.slot, frame));
    }
    food.moveItem->run(delay(appetite.firstBiteAfter), animate(std::move(bites), appetite.secondsPerBite),
                       fadeTo(0, OpacityFlag::Hidden));

    const float beat = appetite.secondsPerBite / 4;
    food.moveItem->run(delay(appetite.firstBiteAfter), crunch(), delay(beat),
                       repeat(appetite.nibbles, delay(beat), moveBy(beat, DesignPoint{0, appetite.rise}),
                              delay(beat), crunch(), delay(beat)));

    animal->chew(appetite.chews);
    float mealSeconds = foodFrames * appetite.secondsPerBite;
    // A dog's chewing fills its meal exactly; the others stand a moment longer.
    if (!feedsDog()) {
        animal->queueStanding();
        mealSeconds += appetite.firstBiteAfter + 0.1F;
    }
    scheduleOnce(&FoodView_All::resetTag, mealSeconds);
}

Action FoodView_All::crunch() {
    return sequence(call(this, &FoodView_All::resetEatingParticle),
                    call(this, &FoodView_All::startEatingSound));
}

void FoodView_All::resetEatingParticle() {
    crumbs->restart();
}

void FoodView_All::startEatingSound() {
    audio().stopEffect(eatingSound);
    eatingSound = audio().playEffect("eating.mp3");
}

void FoodView_All::resetTag() {
    animal->idleAgainSoon(feedsDog() ? 0.01F : 0.25F);
    HeldFood->moveItem->setImage(foodPicture(HeldFood->slot, 1));
    HeldFood->icon->setOpacity(OpacityFlag::Armed);
    HeldFood = nullptr;
    eating = false;

    panel->ShowPanel();
    particleLayer->ShowParticle(false, MouthPoint, 0);
    run(CCSoundAction::create(numbered("FV_APPRICIATION_VCAL_%d.mp3", 1 + dice().below(appreciationLines)),
                              2));
    if (FedCount() == feeding::slotCount && !FinishShown) {
        finish();
    }
}

void FoodView_All::finish() {
    FinishShown = true;
    // A layer of its own: the first still holds the request for the small burst.
    add(ParticleSetup::create(), 10000).ShowParticle(true, {}, 0.1F);
    panel->NextButtonScaleEffect(0);
}

} // namespace pasture
