// Fishing: a finger held anywhere lets the line down, and ten fish fill the bar.
#pragma once

#include "engine/scene/progress_bar.h"
#include "game/activities/fishing/shoal.h"
#include "game/ui/activity.h"

namespace pasture {

class phase1_view4Fish : public Screen<phase1_view4Fish, Activity> {
private:
    using Self = phase1_view4Fish;

    // The line's length is its y scale.
    static constexpr Vec2 lineAtRest{fx, 0.2F * fy};

    // The set-up, in fishing_setup.cpp.
    void init() override;
    void addFisherman();
    void addProgressBar();
    void Touch_active() { setTouchON(); }
    void generate_fish() { shoal.release(); }
    void Random_expression();
    [[nodiscard]] std::vector<Guide> guides() const override { return {{hand, -1, 100}}; }

    // The play, in fishing.cpp.
    void update(float seconds) override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void turnReel();
    void Tap_Fish();
    void Intersect_Fish();
    void reelIn(Sprite& fish);
    void Random_Vocal();
    void game_over_call();
    void Fish_pick_active();
    void finish();

    Shoal shoal{*this};
    Skeleton* fisherman = nullptr;
    Node* rodTip = nullptr;
    Sprite* line = nullptr;
    Node* lineEnd = nullptr;
    Sprite* hook = nullptr;
    Node* catchPoint = nullptr;
    Sprite* hand = nullptr;
    Sprite* progressIcon = nullptr;
    ProgressBar* progress = nullptr;

    // Null while the hook is free.
    Sprite* hookedFish = nullptr;
    bool caughtOnce = false;
    bool isHeld = false;
    bool isLowering = false;
    EffectId reelSoundId = 0;
};

} // namespace pasture
