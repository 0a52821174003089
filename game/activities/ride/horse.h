// The horse and its rider: their gaits, the jump, and what they run into.
#pragma once

#include "engine/scene/skeleton.h"
#include "engine/scene/sprite.h"
#include "game/app/design.h"

#include <array>

namespace pasture::ride {

class Horse : public Skeleton {
public:
    static constexpr DesignPoint start{231, 170};

    Horse();

    // Gallops until told otherwise.
    void idealanimation();
    void jump();
    void crash();
    // Slows to a walk for so many design units and seconds, and then stands.
    void walkOut(float distance, float seconds);

    // Both are in the parent's space and rise with a jump.
    [[nodiscard]] Rect barrelBox() const { return DesignRect{-50, 0, 200, 100}.from(position()); }
    [[nodiscard]] Rect coinBox() const { return DesignRect{-80, 0, 100, 300}.from(position()); }

private:
    void halt();
    void horseidealanim();

    Sprite* shadow = nullptr;
    std::array<Sprite*, 2> sparks{};
    ActionId leap = 0;
};

} // namespace pasture::ride
