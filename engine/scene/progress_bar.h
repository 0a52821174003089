// A sprite that shows a growing part of its picture. It crops; it never stretches.
#pragma once

#include "engine/scene/sprite.h"

namespace engine {

class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    [[nodiscard]] float percentage() const { return filled; }
    // Clamped to 0 to 100.
    void setPercentage(float percentage);
    // Where the bar grows from, in fractions of its size: (0, 0) fills from the left or the bottom.
    void setMidpoint(Vec2 fraction) { midpoint = fraction; }
    // Which way it grows: (1, 0) sideways, (0, 1) upright.
    void setChangeRate(Vec2 rate) { changeRate = rate; }

protected:
    [[nodiscard]] Rect crop() const override;

private:
    float filled = 0;
    Vec2 midpoint{0.5F, 0.5F};
    Vec2 changeRate{1, 1};
};

} // namespace engine
