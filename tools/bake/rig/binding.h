// A rig with its names looked up: each layer joined to its motion, and each movement to its parts.
#pragma once

#include "tools/bake/rig/posture.h"

namespace bake::rig {

struct BoundMovement {
    const Movement* movement = nullptr;
    std::size_t part = 0;
};

struct BoundLayer {
    const Layer* layer = nullptr;
    double every = 0;
    std::vector<BoundLayer> inner;
    std::vector<BoundMovement> movements;
};

// Points into the rig and the libraries that it was made from.
struct BoundRig {
    std::vector<Limb> limbs;
    std::vector<BoundLayer> pose;
    std::vector<std::vector<BoundLayer>> clips; // in the rig's order
};

// A library serves many characters and may name parts and looks that this one lacks. In the rig's own lines
// such a name is a mistake.
Result<BoundRig> bindRig(const Puppet& puppet, const Rig& rig, const std::vector<Motions>& libraries);

} // namespace bake::rig
