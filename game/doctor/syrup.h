// The syrup takes two tools: the bottle fills the spoon, and the spoon goes to the mouth.
#pragma once

#include "game/doctor/tool.h"

namespace pasture::doctor {

// It has no slot in the tool panel: it lies in the scene, and shares the bottle's icon.
class Spoon : public Tool {
public:
    Spoon(DoctorScene& scene, Sprite& bottleIcon);

    void setOut(bool out) { MoveItem->setVisible(out); }
    [[nodiscard]] bool isOut() const { return MoveItem->isVisible() || !hasWorkLeft(); }
    // Starts with the pour, and times the drops to it.
    void fill(float secondsOfPouring);
    // From the pour to the mouth no other tool can be picked.
    [[nodiscard]] bool Busy() const { return state == State::Filling || state == State::Full; }
    [[nodiscard]] bool canBeTakenAt(Vec2 point) const;

    void pick() override;
    void carry(Vec2 finger) override;
    void release() override;

private:
    enum class State { Empty, Filling, Full, Fed };

    void Spoon_Action();
    void feed();
    void finishFeeding();

    const SyrupTask& task;
    State state = State::Empty;
    std::array<Sprite*, 2> SpoonDrop{};
    Sprite* TipProbe;
};

class SyrupBottle : public Tool {
public:
    SyrupBottle(DoctorScene& scene, Sprite& icon, Spoon& spoon);

    void pick() override;
    void carry(Vec2 finger) override;
    void release() override;

private:
    void pour();
    void Botal_Sound();

    const SyrupTask& task;
    Spoon& spoon;
    Sprite* BottleDrip;
};

} // namespace pasture::doctor
