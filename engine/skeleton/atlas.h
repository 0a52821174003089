// A text atlas: the pages that hold a skeleton's pictures, and where each picture lies on them.
#pragma once

#include "engine/base/geometry.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AtlasPage {
    std::string image; // a file name, beside the atlas
    Size size;         // in pixels; 0 x 0 when the atlas does not say
};

struct AtlasRegion {
    std::string name;
    std::size_t page = 0;
    Vec2 corner;          // top left on the page, in pixels, y down
    Size size;            // after trimming, before turning
    Size untrimmed;       // the picture with its clear margins
    Vec2 offset;          // of the trimmed picture from the bottom left of the untrimmed one
    bool rotated = false; // stored a quarter turn anticlockwise
};

struct Atlas {
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;
};

// Fills `atlas`. Returns what is wrong with the text, or nothing.
[[nodiscard]] std::string parseAtlas(std::string_view text, Atlas& atlas);

} // namespace engine
