// Sprites and their pictures.
#include "engine/scene/sprite.h"

#include "engine/render/canvas.h"
#include "engine/services.h"

namespace engine {

// Turns a file name into a texture and draws it with the node's transform. Every way of giving a
// sprite its picture ends in setPicture, which sets the node's size along with it, so the two stay
// in step.
Picture Picture::load(std::string file) {
    // The lookup needs the name, so it comes before the name is moved away.
    TextureRef texture = textures().get(file);
    return {std::move(file), std::move(texture)};
}

Sprite::Sprite(Picture picture) {
    setAnchor(Anchor::Centre);
    setPicture(std::move(picture));
}

Sprite::Sprite(std::string_view file) : Sprite(Picture::load(std::string(file))) {}

void Sprite::setImage(std::string_view file) {
    setPicture(Picture::load(std::string(file)));
}

void Sprite::setPicture(Picture picture) {
    shown = std::move(picture);
    setSize(shown.texture ? measure(*shown.texture) : Size{});
}

void Sprite::draw(Canvas& canvas, const Transform& toWorld) const {
    const Rect part = crop();
    if (shown.texture && !part.empty()) {
        // Only red, green and blue come from the tint; its alpha is ignored in favour of the
        // node's opacity.
        const Color color{tint.r, tint.g, tint.b, static_cast<std::uint8_t>(opacity())};
        canvas.drawPicture(*shown.texture, toWorld,
                           {.color = color, .flipX = flippedX, .flipY = flippedY, .crop = part});
    }
}

} // namespace engine
