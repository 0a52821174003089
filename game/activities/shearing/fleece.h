// The sheep's wool: 55 tufts that ride on its skeleton until they are cut.
#pragma once

#include "game/app/scene_layer.h"
#include "game/ui/skeleton_sprite.h"

namespace pasture {

class Fleece {
public:
    struct Tuft {
        CCSkeletonSprite* wool;
        // Thick wool slows the scissors down, and keeps still once they are out.
        bool thick;
        bool isCut = false;
    };

    explicit Fleece(Skeleton& sheep);

    // The thick tufts stop nodding with the head, but for one that lies against it.
    void holdStill();
    // The first uncut tuft that the blade touches, or null. The blade is in the space of `layer`.
    [[nodiscard]] Tuft* firstUnder(const Rect& blade, const Node& layer);
    // The tuft hops and drops on the grass.
    void cut(Tuft& tuft);

    [[nodiscard]] std::size_t cutCount() const { return cuts; }
    [[nodiscard]] bool isShorn() const { return cuts == tufts.size(); }

private:
    std::vector<Tuft> tufts;
    std::size_t cuts = 0;
};

} // namespace pasture
