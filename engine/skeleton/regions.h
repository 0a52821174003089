// From the regions of an atlas to the quads that bones carry.
#pragma once

#include "engine/skeleton/skeleton_data.h"

namespace engine {

// Fills in the page sizes that the atlas leaves out. Returns which region lies outside its page, or nothing.
[[nodiscard]] std::string measurePages(Atlas& atlas, const PageMeasure& measure);

// `size` is that of the untrimmed picture; the quad covers only what the trim left.
[[nodiscard]] Attachment attachRegion(const Atlas& atlas, const AtlasRegion& region,
                                      const BonePlacement& place, Size size);

} // namespace engine
