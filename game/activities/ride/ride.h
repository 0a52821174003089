// The horse ride: the child taps the horse to jump the barrels, until a hundred coins are collected.
#pragma once

#include "game/ui/activity.h"

namespace engine {
class Label;
}

namespace pasture {

class ResultPopup;

namespace ride {
class Horse;
class Landscape;
} // namespace ride

class phase1_horseriding : public Screen<phase1_horseriding, Activity> {
private:
    // The first outcome stands.
    enum class State { Intro, Riding, Failed, Completed };

    void init() override;
    void addHintPopup();
    void addCounter();
    void writeTens(int tens);
    bool closeOpenPopup() override;
    [[nodiscard]] std::vector<Node*> nestedActors() const override;
    [[nodiscard]] bool runsAgainstTheClock() const override { return true; }

    void touchBegan(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void closeButtonTapped();
    void closePopup();
    void getReady();
    void funlayerMove();
    void horseRunning();
    void jump();
    void funanimtouchon() { JumpLock = false; }

    // Coins, barrels and the two ends, in outcome.cpp.
    void update(float seconds) override;
    void collectCoin();
    void appre();
    void fail();
    void horseFinalAction();
    void ViewComplete();
    void soundStop();

    ride::Landscape* landscape = nullptr;
    ride::Horse* horse = nullptr;
    Layer* hintPopup = nullptr;
    Sprite* closeButton = nullptr;
    ResultPopup* result = nullptr;
    Label* tensLabel = nullptr;
    Label* unitsLabel = nullptr;
    State state = State::Intro;
    int CoinCount = 0;
    bool JumpLock = true;
    EffectId hoofbeats = 0;
};

} // namespace pasture
