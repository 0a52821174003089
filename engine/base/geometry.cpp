// The geometry that is too long for the header.
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Measures distances, and bounds and inverts affine transforms.
float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Works from the two transformed edges: their negative parts shift the corner, their absolute
// parts add up to the size. A quarter turn (a 0, b 1, c -1, d 0) takes a 2 by 1 box at the origin
// to x -1, y 0, width 1, height 2.
Rect Transform::apply(const Rect& box) const {
    const Vec2 corner = apply(Vec2{box.x, box.y});
    const Vec2 across{a * box.width, b * box.width};
    const Vec2 up{c * box.height, d * box.height};
    return {.x = corner.x + std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
            .y = corner.y + std::min(across.y, 0.0F) + std::min(up.y, 0.0F),
            .width = std::abs(across.x) + std::abs(up.x),
            .height = std::abs(across.y) + std::abs(up.y)};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = a * d - b * c;
    // Turns away infinity, NaN and subnormal values as well as zero.
    if (!std::isnormal(determinant)) {
        return std::nullopt;
    }
    return Transform{.a = d / determinant,
                     .b = -b / determinant,
                     .c = -c / determinant,
                     .d = a / determinant,
                     .tx = (c * ty - d * tx) / determinant,
                     .ty = (b * tx - a * ty) / determinant};
}

} // namespace engine
