// Apple picking: the child carries ten apples from the tree to the girl's basket.
#pragma once

#include "game/ui/activity.h"
#include "game/ui/skeleton_sprite.h"

namespace pasture {

// Holds the state of the drag: the apples with their home points, the one being carried and the
// number delivered. The touch methods pass an apple from pick() to putInBasket(), or back to its
// home when the finger lifts early.
class Phase3_girlApplecollect : public Screen<Phase3_girlApplecollect, Activity> {
private:
    struct Apple {
        Sprite* sprite;
        Vec2 home;

        [[nodiscard]] bool isInBasket() const { return sprite->opacity() == OpacityFlag::Done; }
    };

    void init() override;
    void hangApples();
    void addGirl();
    void update(float seconds) override;
    [[nodiscard]] std::vector<Guide> guides() const override;

    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void pick(Apple& apple);
    void putInBasket(Sprite& apple);

    void react(std::string_view clip);
    void idealanimation();
    void blinkHint();
    void celebrate();
    void girlDownAnimation();
    void viewComplete();

    std::vector<Apple> apples;
    // Points into `apples`; null while nothing is carried.
    Apple* selectedApple = nullptr;
    // Must rise once for each apple that isInBasket(), since the hint and the ending depend on it.
    std::size_t appleCount = 0;
    Skeleton* girl = nullptr;
    CCSkeletonSprite* basket = nullptr;
};

} // namespace pasture
