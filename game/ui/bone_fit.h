// Lays the offsets that a scene measures from a bone onto the animal as it is drawn. Other scenes use the
// same bones, so the bones themselves cannot move.
#pragma once

#include "engine/scene/skeleton.h"

#include <optional>
#include <span>

namespace pasture {

// For all the offsets of one bone: they are stretched, turned anticlockwise and moved, in that order.
struct BoneFit {
    std::string_view bone;
    engine::Vec2 stretch{1, 1};
    float turn = 0;
    engine::Vec2 shift;
    // Measures them from this point of the skeleton instead of from the bone, which must then be at rest.
    std::optional<engine::Vec2> origin;
};

// The offset of a bone that has no fit stays as it is.
[[nodiscard]] engine::Vec2 fittedOffset(const engine::Skeleton& animal, std::span<const BoneFit> fits,
                                        std::string_view bone, engine::Vec2 offset);

} // namespace pasture
