// Sheep shearing: the child sweeps a pair of scissors over the sheep until all its wool lies on the grass.
#pragma once

#include "game/activities/shearing/fleece.h"
#include "game/ui/activity.h"

namespace pasture {

class phase2_shiphaircutting : public Screen<phase2_shiphaircutting, Activity> {
private:
    void init() override;
    void addMeadow();
    void addSheep();
    Skeleton& placeSheep();
    [[nodiscard]] std::vector<Guide> guides() const override;
    void idealAnimation();
    void onewayhint();

    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void snip(Fleece::Tuft& tuft);
    void putScissorsBack();

    void toolcompletepart();
    void viewcompletepar();

    // One sheep, drawn twice: the wool lies over the lower's body and under the upper's head.
    Skeleton* lowerSheep = nullptr;
    Skeleton* upperSheep = nullptr;
    std::optional<Fleece> fleece;
    Sprite* scissorButton = nullptr;
    Sprite* scissors = nullptr;
    bool scissorsActive = false;
    Gate cutGate{*this};
    Gate woolSoundGate{*this};
};

} // namespace pasture
