// PNG files. They hold straight alpha, where bitmaps are premultiplied.
#pragma once

#include "engine/render/bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct PngHeader {
    // How much of a file's start is looked at.
    static constexpr std::size_t span = 4096;

    PixelSize size;
    // Pixels per unit, from the text chunk "density" ahead of the pixels.
    float density = 1;
};

// Both give nothing, and the reason in `error`, for a broken file.
[[nodiscard]] std::optional<PngHeader> readPngHeader(std::string_view start, std::string& error);
[[nodiscard]] std::optional<Bitmap> decodePng(std::string_view bytes, std::string& error, int halvings = 0);

[[nodiscard]] std::optional<std::string> encodePng(Bitmap bitmap);

} // namespace engine
