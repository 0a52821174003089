// Feeding: the child carries five foods from a side panel to an animal's mouth, as often as they like.
#pragma once

#include "game/activities/feeding/views.h"
#include "game/ui/activity.h"

namespace engine {
class Particles;
}

namespace pasture {

namespace feeding {
class HungryAnimal;
}

class FoodView_All : public Screen<FoodView_All, Activity> {
public:
    FoodView_All();

private:
    struct Food {
        // From 1, at the top of the panel.
        int slot = 0;
        Sprite* icon = nullptr;
        // What follows the finger and is bitten.
        Sprite* moveItem = nullptr;
        bool FedFlag = false;
    };

    void init() override;
    void addFoodPanel();
    void addCrumbs();
    void showHandIndication();
    void hideHand();
    [[nodiscard]] std::vector<Guide> guides() const override;

    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void pick(Food& food, Vec2 finger);
    [[nodiscard]] bool isCarrying() const { return HeldFood != nullptr && !eating; }
    [[nodiscard]] int FedCount() const;

    // The meal, in bite.cpp.
    void bite(Food& food);
    void gulp(Food& food);
    void nibble(Food& food);
    [[nodiscard]] Action crunch();
    void resetEatingParticle();
    void startEatingSound();
    void resetTag();
    void finish();
    [[nodiscard]] bool feedsDog() const { return view.FoodType == feeding::Diet::DogFood; }
    // Frame 1 is the whole food.
    [[nodiscard]] std::string foodPicture(int slot, int frame) const;

    // In scenery.cpp.
    void setOtherObject();

    const feeding::View& view;
    const Vec2 MouthPoint;
    feeding::HungryAnimal* animal = nullptr;
    Sprite* sidePanel = nullptr;
    Sprite* hand = nullptr;
    Particles* crumbs = nullptr;
    std::array<Food, feeding::slotCount> foods;
    // In the child's hand, or in the animal's mouth while `eating`.
    Food* HeldFood = nullptr;
    bool eating = false;
    bool FinishShown = false;
    EffectId eatingSound = 0;
};

} // namespace pasture
