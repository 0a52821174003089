// All that is pinned to an animal during its bath: dirt, two kinds of foam and drops of water.
#pragma once

#include "game/ui/bone_fit.h"
#include "game/ui/skeleton_sprite.h"

#include <string_view>
#include <vector>

namespace pasture::bath {

// One picture on one bone. Lengths are in the skeleton's units.
struct Decal {
    // Fills the number in the name of its set's pictures.
    int picture = 0;
    std::string_view bone;
    engine::Vec2 offset;
    // Added to the bone's scale.
    float scale = 0;
    float rotation = 0;
    // Keeps its rotation however the bone turns.
    bool steady = false;
    bool mirrored = false;
};

struct DecalSet {
    const char* pictures = "";
    // These three add to what each decal says.
    float scale = 0;
    bool steady = false;
    bool mirrored = false;
    std::vector<Decal> decals;
    std::vector<BoneFit> fits;
};

struct CoatPlan {
    DecalSet dirt;
    DecalSet soapFoam;
    DecalSet shampooFoam;
    DecalSet droplets;
};

// The opacity of each is its state.
using BoneDecals = std::vector<CCSkeletonSprite*>;

// The animal must still be in its rest pose. The decals ride on their bones from `wait` seconds on.
BoneDecals pinOn(engine::Skeleton& animal, const DecalSet& set, int opacity = 255, float wait = 0);

struct Coat {
    Coat() = default;
    Coat(engine::Skeleton& animal, const CoatPlan& plan, float wait);

    // One gush of water: the dirt goes, the foam thins by `step` and the first `wetted` drops begin to show.
    // True once the foam is gone, which leaves the animal dripping.
    [[nodiscard]] bool rinse(int step, int wetted);

    BoneDecals dirt;
    BoneDecals soapFoam;
    BoneDecals shampooFoam;
    BoneDecals droplets;
};

} // namespace pasture::bath
