// Where a picture has anything to show, so that no time is spent filling its clear parts.
#pragma once

#include "engine/base/geometry.h"

#include <vector>

namespace engine {

struct Bitmap;

// Boxes are in pixels from the top-left corner, with a pixel to spare for filtering.
struct Coverage {
    bool opaque = false;
    Rect bounds;
    // The tallest band that is opaque from side to side, such as the ground below a skyline. Often empty.
    Rect solid;
    // Boxes that do not overlap and together hold all that shows: a closer fit than `bounds`.
    std::vector<Rect> patches;
};

[[nodiscard]] Coverage surveyCoverage(const Bitmap& bitmap);

} // namespace engine
