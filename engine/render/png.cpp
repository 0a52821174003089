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

// Gives any kind of PNG as premultiplied pixels. libpng reports a fault by jumping back to `setjmp`, so the
// functions that set it hold nothing that has a destructor.
class RowReader {
public:
    RowReader(std::string_view bytes, std::string& error)
        : unread(bytes), png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, fail, ignore)),
          info(png_create_info_struct(png)) {
        png_set_read_fn(png, &unread, supply);
    }
    ~RowReader() { png_destroy_read_struct(&png, &info, nullptr); }
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    [[nodiscard]] bool begin() {
        if (setjmp(png_jmpbuf(png)) != 0) {
            return false;
        }
        // The checksum of each chunk already guards the pixels. That of the stream inside them would add a
        // tenth to the time of decoding.
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        png_read_info(png, info);
        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
        passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        return true;
    }

    // Then it can only be read whole.
    [[nodiscard]] bool isInterlaced() const { return passes > 1; }

    // As many of the next rows as the bitmap has.
    [[nodiscard]] bool read(Bitmap& rows) {
        if (setjmp(png_jmpbuf(png)) != 0) {
            return false;
        }
        for (int row = 0; row < passes * rows.size.height; ++row) {
            png_read_row(png, reinterpret_cast<png_byte*>(rows.row(row % rows.size.height)), nullptr);
        }
        for (Pixel& pixel : rows.pixels) {
            premultiply(pixel);
        }
        return true;
    }

private:
    static void fail(png_structp png, const char* reason) {
        *static_cast<std::string*>(png_get_error_ptr(png)) = reason;
        png_longjmp(png, 1);
    }
    static void ignore(png_structp /*png*/, const char* /*warning*/) {}
    static void supply(png_structp png, png_byte* target, std::size_t count) {
        auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
        if (count > unread.size()) {
            png_error(png, "it is cut short");
        }
        std::copy_n(bytesOf(unread), count, target);
        unread.remove_prefix(count);
    }

    std::string_view unread;
    png_structp png;
    png_infop info;
    int passes = 1;
};

// The half that our baker may have put after the pixels.
std::optional<std::string_view> findHalf(std::string_view bytes) {
    std::string_view rest = bytes.substr(signature.size());
    for (std::optional<Chunk> chunk = takeChunk(rest); chunk && chunk->type != "IEND";
         chunk = takeChunk(rest)) {
        if (chunk->type == halfChunkType) {
            return chunk->data;
        }
    }
    return std::nullopt;
}

// libpng sets aside as much memory as a chunk ahead of the pixels announces before it reads the chunk, so a
// few bytes that announce gigabytes are turned away here.
bool chunksUpToThePixelsAreWhole(std::string_view bytes) {
    std::string_view rest = bytes.substr(signature.size());
    for (std::optional<Chunk> chunk = takeChunk(rest); chunk; chunk = takeChunk(rest)) {
        if (chunk->type == "IDAT") {
            return true;
        }
    }
    return false;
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

std::optional<Bitmap> decodePng(std::string_view bytes, std::string& error, int halvings) {
    const std::optional<PngHeader> header = readPngHeader(bytes, error);
    if (!header) {
        return std::nullopt;
    }
    const auto [width, height] = header->size;
    const int step = 1 << halvings;
    const PixelSize shrunkSize{(width + step - 1) / step, (height + step - 1) / step};
    if (const std::optional<std::string_view> half = halvings > 0 ? findHalf(bytes) : std::nullopt) {
        // One that is broken or the wrong size is passed over, and the picture read as any other.
        std::string ignored;
        std::optional<Bitmap> shrunk = decodePng(*half, ignored, halvings - 1);
        if (shrunk && shrunk->size == shrunkSize) {
            return shrunk;
        }
    }
    if (!chunksUpToThePixelsAreWhole(bytes)) {
        error = "it is cut short";
        return std::nullopt;
    }
    RowReader reader(bytes, error);
    if (!reader.begin()) {
        return std::nullopt;
    }
    if (halvings == 0 || reader.isInterlaced()) {
        Bitmap whole(header->size);
        return reader.read(whole) ? std::optional(halve(std::move(whole), halvings)) : std::nullopt;
    }
    // Strip by strip, so that the full size is never in memory.
    Bitmap shrunk(shrunkSize);
    for (int y = 0; y < shrunk.size.height; ++y) {
        Bitmap strip({width, std::min(step, height - y * step)});
        if (!reader.read(strip)) {
            return std::nullopt;
        }
        std::ranges::copy(halve(std::move(strip), halvings).pixels, shrunk.row(y));
    }
    return shrunk;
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
