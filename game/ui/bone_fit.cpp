// Applies a bone's fit.
#include "game/ui/bone_fit.h"

#include "engine/skeleton/pose.h"
#include "game/app/design.h"

#include <algorithm>
#include <cmath>

namespace pasture {

// Looks up the bone's fit and applies it to the offset. With an `origin`, it also takes off the
// bone's current world position, so a caller who adds the result to that position lands on a point
// measured from the origin.
Vec2 fittedOffset(const Skeleton& animal, std::span<const BoneFit> fits, std::string_view bone, Vec2 offset) {
    const auto fit = std::ranges::find(fits, bone, &BoneFit::bone);
    if (fit == fits.end()) {
        return offset;
    }
    const Vec2 along{std::cos(radians(fit->turn)), std::sin(radians(fit->turn))};
    // `along` turned a quarter anticlockwise. With a turn of 90, `along` is (0, 1), and an offset
    // of (10, 0) becomes (0, 10).
    const Vec2 across{-along.y, along.x};
    const Vec2 laid = along * (offset.x * fit->stretch.x) + across * (offset.y * fit->stretch.y) + fit->shift;
    const Bone* atRest = fit->origin ? animal.findBone(bone) : nullptr;
    return atRest != nullptr ? laid + *fit->origin - atRest->worldPosition : laid;
}

} // namespace pasture
