// A puppet at one moment: how far each part has left its place in the drawing, and what it shows.
#pragma once

#include "tools/bake/rig/puppet.h"

namespace bake::rig {

struct PartState {
    engine::Vec2 shift;
    float rotation = 0; // degrees, anticlockwise
    engine::Vec2 scale{1, 1};
    std::size_t look = 0;
    bool hidden = false;
};

using Posture = std::vector<PartState>; // by part

// Two parts that bend to keep a spot of the lower one on the target's pivot.
struct Limb {
    std::size_t upper = 0;
    std::size_t lower = 0;
    std::size_t target = 0;
};

[[nodiscard]] Posture asDrawn(const Puppet& puppet);
// The look that is to be seen, if any: hiding a part hides all it carries.
[[nodiscard]] std::optional<std::size_t> visibleLook(const Puppet& puppet, const Posture& posture,
                                                     std::size_t part);
// From offsets about the part's pivot to the puppet's space, worked out as the game does.
[[nodiscard]] engine::Transform placeOf(const Puppet& puppet, const Posture& posture, std::size_t part);
// Takes the first of `choices` that the part can show, or else a near one. False if there is neither.
bool show(const Part& part, std::span<const std::string> choices, PartState& state);
void bend(const Puppet& puppet, const Limb& limb, Posture& posture);

} // namespace bake::rig
