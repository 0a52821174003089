// A node that shows one picture. It is anchored at its centre; its children measure from its bottom-left.
#pragma once

#include "engine/base/color.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

#include <string>
#include <string_view>

namespace engine {

struct Picture {
    std::string file;
    // Null when the file is missing or broken: such a picture has no size and draws nothing.
    TextureRef texture;

    [[nodiscard]] static Picture load(std::string file);
};

class Sprite : public Node {
public:
    explicit Sprite(Picture picture = {});
    explicit Sprite(std::string_view file);

    [[nodiscard]] const Picture& picture() const { return shown; }
    [[nodiscard]] const std::string& file() const { return shown.file; }
    // Keeps the transform and takes the new picture's size.
    void setImage(std::string_view file);
    void setPicture(Picture picture);

    // Flipping moves neither the anchor nor the children.
    [[nodiscard]] bool isFlippedX() const { return flippedX; }
    void setFlipX(bool on) { flippedX = on; }
    void setFlipY(bool on) { flippedY = on; }
    [[nodiscard]] Color color() const { return tint; }
    void setColor(Color color) { tint = color; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld) const override;
    // The part of the picture that is shown, in fractions of its size.
    [[nodiscard]] virtual Rect crop() const { return {0, 0, 1, 1}; }

private:
    Picture shown;
    Color tint;
    bool flippedX = false;
    bool flippedY = false;
};

} // namespace engine
