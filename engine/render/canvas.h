// What nodes draw on, in the design area's coordinates.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"

#include <array>

namespace engine {

class Texture;

enum class Blend { Normal, Additive };

struct PictureStyle {
    Color color;
    bool flipX = false;
    bool flipY = false;
    // The part that is shown, in fractions of the picture from its bottom-left corner. It is cropped, not
    // moved.
    Rect crop{0, 0, 1, 1};
};

struct Quad {
    // Both go round the quad in the same order. Texture coordinates run from (0, 0) at the top-left.
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> textureCoordinates;
    Color color;
    Blend blend = Blend::Normal;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Draws the picture from (0, 0) to its size in the space that `toWorld` maps from.
    virtual void drawPicture(Texture& texture, const Transform& toWorld, const PictureStyle& style) = 0;
    virtual void drawQuad(Texture& texture, const Quad& quad) = 0;
};

} // namespace engine
