// Pictures as nodes hold them. Nothing is decoded or uploaded before it is first drawn.
#pragma once

#include "engine/base/geometry.h"

#include <memory>
#include <string_view>

namespace engine {

class Assets;
class Texture;
using TextureRef = std::shared_ptr<Texture>;

// The texture's size in units: its pixels divided by its density.
[[nodiscard]] Size measure(const Texture& texture);

class TextureCache {
public:
    explicit TextureCache(Assets& assets);
    ~TextureCache();

    // Null for a missing or broken picture.
    [[nodiscard]] TextureRef get(std::string_view name);
    // Forgets the pictures that no node holds.
    void purge();
    [[nodiscard]] std::size_t liveCount() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace engine
