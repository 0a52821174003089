// Egg catching: a rooster flies to and fro and drops eggs; ten golden ones in the basket win.
#pragma once

#include "game/activities/eggs/egg_basket.h"
#include "game/ui/activity.h"
#include "game/ui/result_popup.h"

namespace pasture {

class phase2_roostereggview : public Screen<phase2_roostereggview, Activity> {
private:
    void init() override;
    void addRooster();
    void addCounter();
    void roosteranimation();
    void blinkHint();

    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;

    void eggmethod();
    void update(float seconds) override;
    void catchEgg(Sprite& egg);
    void missEgg(const Sprite& egg);
    void countGoldenEgg();
    [[nodiscard]] bool isComplete() const;
    void viewcompleteparticle();

    std::optional<EggBasket> basket;
    std::optional<DragArrows> arrows;
    Skeleton* rooster = nullptr;
    Sprite* eggIcon = nullptr;
    Label* tensLabel = nullptr;
    Label* unitsLabel = nullptr;
    ResultPopup* resultLayer = nullptr;
    // The newest egg, until it is caught or missed. Its tag is its kind. Older eggs just fall.
    std::shared_ptr<Sprite> currentEgg;
    int eggCount = 0;
    bool isBasketHeld = false;
    bool missVoiceUsed = false;
};

} // namespace pasture
