// The fish in the lake. Each is a child of the scene's layer until it has swum by or been landed.
#pragma once

#include "game/app/scene_layer.h"

#include <array>

namespace pasture {

class Shoal {
public:
    static constexpr int kindCount = 6;

    explicit Shoal(Node& layer) : layer(layer) {}

    // Sends a fish of a random kind in from beyond one edge.
    void release();
    // The newest fish that covers the point, or null.
    [[nodiscard]] Sprite* fishAt(Vec2 point) const;
    void remove(Sprite& fish);
    void hideNewestOfEachKind();

private:
    Node& layer;
    // Oldest first.
    std::vector<Sprite*> swimming;
    std::array<Sprite*, kindCount> lastFish{};
};

} // namespace pasture
