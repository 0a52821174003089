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

// Our baker gives a large picture a copy of itself at half its size, in a chunk of this type after the
// pixels, and that copy may hold its own half. The copies are the decoded pixels halved, so decoding with
// halvings starts from one of them and gives the same pixels for a fraction of the work. Files from elsewhere
// lack them, and are read as before.
constexpr std::string_view halfChunkType = "haLF";

// Both give nothing, and the reason in `error`, for a broken file.
[[nodiscard]] std::optional<PngHeader> readPngHeader(std::string_view start, std::string& error);
[[nodiscard]] std::optional<Bitmap> decodePng(std::string_view bytes, std::string& error, int halvings = 0);

[[nodiscard]] std::optional<std::string> encodePng(Bitmap bitmap);

} // namespace engine
