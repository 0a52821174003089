// The inside of a texture, for the code that makes or uploads one.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"

#include <functional>
#include <optional>

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Gives the pixels whenever the renderer needs them, or nothing if they turn out to be broken. It runs on
    // a thread of its own, beside those of other textures, while the game waits.
    using Load = std::function<std::optional<Bitmap>(int halvings)>;

    Texture(PixelSize size, float density, Load load) : size(size), density(density), load(std::move(load)) {}
    // For pixels that can only be made at their full size.
    Texture(PixelSize size, float density, std::function<Bitmap()> make)
        : Texture(size, density, [make = std::move(make)](int halvings) { return halve(make(), halvings); }) {
    }

    const PixelSize size;
    // Pixels per unit.
    const float density;
    const Load load;
};

} // namespace engine
