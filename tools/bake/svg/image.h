// Pixels in memory, and PNG files of them.
#pragma once

#include "tools/bake/core/files.h"

#include <cstdint>

namespace bake {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Image {
    Image() = default;
    // Fully transparent.
    Image(int width, int height);

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // premultiplied 0xAARRGGBB as Cairo has it, top row first, no padding

    // The smallest box round all that is not transparent; 0 wide if there is nothing.
    [[nodiscard]] PixelBox inkBox() const;
    // Replaces the pixels from (x, y) on with the part `from` of `source`. Both must lie inside.
    void copy(const Image& source, PixelBox from, int x, int y);
};

// The file has straight alpha. A density other than 1 goes into a text chunk named "density". A large picture
// carries its half, and a large half its own, for the game to decode when it shows the picture small.
[[nodiscard]] Error writePng(const Path& file, const Image& image, double density = 1);
Result<Image> readPng(const Path& file);

} // namespace bake
