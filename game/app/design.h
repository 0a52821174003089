// The screen model. Scenes are written for a 1024 x 768 design, which is squeezed into a 480 x 320 layout box
// in the middle of the 568 x 320 window. A Vec2 is always in a node's own points; a DesignPoint never is.
#pragma once

#include "engine/base/geometry.h"

namespace pasture {

using namespace engine;

inline constexpr Size windowSize{568, 320};
inline constexpr Size My_ScreenSize{480, 320};
// The room on each side of the layout box.
inline constexpr float I5_Width = 44;

// The factors from design units to points: along x, along y, and their mean.
inline constexpr float fx = My_ScreenSize.width / 1024;
inline constexpr float fy = My_ScreenSize.height / 768;
inline constexpr float DS = (fx + fy) / 2;

inline constexpr Vec2 axisScale{fx, fy};
inline constexpr Vec2 meanScale{DS, DS};
inline constexpr Vec2 unscaled{1, 1};

[[nodiscard]] constexpr Vec2 mirrored(Vec2 scale) {
    return {-scale.x, scale.y};
}

struct DesignPoint {
    float x = 0;
    float y = 0;

    constexpr operator Vec2() const { return {x * fx, y * fy}; }
};

constexpr DesignPoint operator+(DesignPoint a, DesignPoint b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr DesignPoint operator-(DesignPoint a, DesignPoint b) {
    return {a.x - b.x, a.y - b.y};
}
[[nodiscard]] constexpr DesignPoint inDesignUnits(Vec2 point) {
    return {point.x / fx, point.y / fy};
}

struct DesignRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr operator Rect() const { return {x * fx, y * fy, width * fx, height * fy}; }
    // For a box that is measured from something that moves.
    [[nodiscard]] constexpr Rect from(Vec2 origin) const {
        return {origin.x + x * fx, origin.y + y * fy, width * fx, height * fy};
    }
    [[nodiscard]] constexpr bool holds(Vec2 point) const { return Rect(*this).holds(point); }
    [[nodiscard]] constexpr bool meets(const Rect& other) const { return Rect(*this).meets(other); }
};

inline constexpr DesignPoint layoutCentre{512, 384};
// Added to a place in the layout box, these carry it out towards an edge of the window.
inline constexpr Vec2 towardsLeftEdge{-I5_Width, 0};
inline constexpr Vec2 towardsRightEdge{I5_Width, 0};
// Where idle things wait, far off the screen.
inline constexpr Vec2 ParkedPosition{10000, 10000};

// A node's opacity often doubles as its state.
namespace OpacityFlag {
inline constexpr int Armed = 255;
inline constexpr int CoolingDown = 254;
inline constexpr int Done = 253;
inline constexpr int Busy = 250;
inline constexpr int Dimmed = 150;
inline constexpr int Hidden = 0;
} // namespace OpacityFlag

} // namespace pasture
