// Reads and writes PNG files.
#include "engine/render/png.h"

#include "engine/io/numbers.h"

#include <algorithm>
#include <bit>
#include <png.h>

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view signature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view densityKeyword = "density\0"sv;
constexpr float lowestDensity = 1.0F / 64;
constexpr float highestDensity = 64;

struct Chunk {
    std::string_view type;
    std::string_view data;
};

const png_byte* bytesOf(std::string_view text) {
    return reinterpret_cast<const png_byte*>(text.data());
}

// Takes the first chunk off `rest`, if it is whole.
std::optional<Chunk> takeChunk(std::string_view& rest) {
    constexpr std::size_t framing = 12; // length, type and checksum
    if (rest.size() < framing) {
        return std::nullopt;
    }
    const std::size_t length = png_get_uint_32(bytesOf(rest));
    if (length > rest.size() - framing) {
        return std::nullopt;
    }
    const Chunk chunk{.type = rest.substr(4, 4), .data = rest.substr(8, length)};
    rest.remove_prefix(framing + length);
    return chunk;
}

int sideAt(std::string_view data) {
    return static_cast<int>(std::min<png_uint_32>(png_get_uint_32(bytesOf(data)), PNG_UINT_31_MAX));
}

void premultiply(Pixel& pixel) {
    if (pixel.a < 255 && std::bit_cast<std::uint32_t>(pixel) != 0) {
        pixel = {multiplied(pixel.r, pixel.a), multiplied(pixel.g, pixel.a), multiplied(pixel.b, pixel.a),
                 pixel.a};
    }
}

// Additive light has more colour than alpha, which straight alpha can only show by being less clear.
void straighten(Pixel& pixel) {
    const std::uint8_t alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
    if (alpha != 0 && alpha != 255) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>((*channel * 255 + alpha / 2) / alpha);
        }
    }
    pixel.a = alpha;
}

} // namespace

std::optional<PngHeader> readPngHeader(std::string_view start, std::string& error) {
    std::string_view rest = start.starts_with(signature) ? start.substr(signature.size()) : "";
    std::optional<Chunk> chunk = takeChunk(rest);
    if (!chunk || chunk->type != "IHDR" || chunk->data.size() < 8) {
        error = "it is not a PNG picture";
        return std::nullopt;
    }
    PngHeader header{.size = {sideAt(chunk->data), sideAt(chunk->data.substr(4))}};
    for (; chunk && chunk->type != "IDAT"; chunk = takeChunk(rest)) {
        if (chunk->type == "tEXt" && chunk->data.starts_with(densityKeyword)) {
            header.density = parseNumber<float>(chunk->data.substr(densityKeyword.size())).value_or(0);
        }
    }
    if (!isSensible(header.size) || header.density < lowestDensity || header.density > highestDensity) {
        error = "its size or density is absurd";
        return std::nullopt;
    }
    return header;
}

std::optional<Bitmap> decodePng(std::string_view bytes, std::string& error) {
    const std::optional<PngHeader> header = readPngHeader(bytes, error);
    if (!header) {
        return std::nullopt;
    }
    Bitmap bitmap(header->size);
    png_image image{.version = PNG_IMAGE_VERSION};
    const bool opened = png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) != 0;
    image.format = PNG_FORMAT_RGBA;
    if (!opened || png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) {
        error = image.message;
        return std::nullopt;
    }
    for (Pixel& pixel : bitmap.pixels) {
        premultiply(pixel);
    }
    return bitmap;
}

std::optional<std::string> encodePng(Bitmap bitmap) {
    std::ranges::for_each(bitmap.pixels, straighten);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.size.width),
                    .height = static_cast<png_uint_32>(bitmap.size.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(length, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &length, 0, bitmap.pixels.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

} // namespace engine
