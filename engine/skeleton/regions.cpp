// The geometry of trimmed and turned regions, on their page and on a bone.
#include "engine/skeleton/regions.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Turns atlas regions, measured in page pixels, into textured quads in a bone's space.
// measurePages must succeed before attachRegion runs, because the texels are divided by the page
// size. The two corner lists of a quad share one order, so a turned region only shifts which texel
// goes with which corner.
Size sizeOnPage(const AtlasRegion& region) {
    return region.rotated ? Size{region.size.height, region.size.width} : region.size;
}

std::array<Vec2, 4> cornersOf(const Rect& box) {
    return {{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}}};
}

std::array<Vec2, 4> texelsOf(const AtlasRegion& region, Size page) {
    const Size size = sizeOnPage(region);
    // Page y grows downwards, so the box starts at the lower edge with a negative height: corner
    // (10, 20) and size 30 x 40 on a 100 x 100 page give y 0.6 at the bottom and 0.2 at the top.
    std::array<Vec2, 4> texels = cornersOf({.x = region.corner.x / page.width,
                                            .y = (region.corner.y + size.height) / page.height,
                                            .width = size.width / page.width,
                                            .height = -size.height / page.height});
    // A turned picture lies a quarter turn anticlockwise on its page, so its bottom left is read
    // from the bottom right of the page area.
    if (region.rotated) {
        std::ranges::rotate(texels, texels.begin() + 1);
    }
    return texels;
}

} // namespace

std::string measurePages(Atlas& atlas, const PageMeasure& measure) {
    for (AtlasPage& page : atlas.pages) {
        // Without `measure` the size stays zero, and a region with any extent then fails the check
        // below.
        if (page.size == Size{} && measure) {
            page.size = measure(page.image);
        }
    }
    for (const AtlasRegion& region : atlas.regions) {
        const Size page = atlas.pages[region.page].size;
        const Size size = sizeOnPage(region);
        if (region.corner.x + size.width > page.width || region.corner.y + size.height > page.height) {
            return "region \"" + region.name + "\" lies outside its page";
        }
    }
    return {};
}

Attachment attachRegion(const Atlas& atlas, const AtlasRegion& region, const BonePlacement& place,
                        Size size) {
    const Size whole = region.untrimmed;
    // Quad units per picture pixel. A picture 100 pixels wide shown at 50 gives 0.5, so a trimmed
    // part at offset 10 and 60 wide runs from -20 to 10 about the untrimmed centre.
    const Vec2 perPixel{size.width * place.scale.x / whole.width, size.height * place.scale.y / whole.height};
    const float cosine = std::cos(radians(place.rotation));
    const float sine = std::sin(radians(place.rotation));
    const Transform onBone{cosine, sine, -sine, cosine, place.position.x, place.position.y};

    Attachment attachment{.page = region.page,
                          .corners = cornersOf({.x = (region.offset.x - whole.width / 2) * perPixel.x,
                                                .y = (region.offset.y - whole.height / 2) * perPixel.y,
                                                .width = region.size.width * perPixel.x,
                                                .height = region.size.height * perPixel.y}),
                          .texels = texelsOf(region, atlas.pages[region.page].size)};
    for (Vec2& corner : attachment.corners) {
        corner = onBone.apply(corner);
    }
    return attachment;
}

} // namespace engine
