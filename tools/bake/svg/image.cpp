// Pixel copying, and PNG files through libpng.
#include "tools/bake/svg/image.h"

#include "engine/render/png.h"
#include "tools/bake/core/manifest.h"
#include "tools/bake/svg/canvas.h"

#include <algorithm>
#include <cairo.h>
#include <memory>
#include <png.h>
#include <zlib.h>

namespace bake {
namespace {

constexpr int bytesPerPixel = 4;
constexpr int compressionLevel = 5;
// A picture with more pixels than this carries its half, for the scenes that show it small: they would
// otherwise decode all of it to keep a quarter or less.
constexpr std::size_t mostPixelsUnhalved = 512 * 512;

std::vector<png_byte> straightRgba(const Image& image) {
    std::vector<png_byte> bytes(image.pixels.size() * bytesPerPixel);
    auto next = bytes.begin();
    for (const std::uint32_t pixel : image.pixels) {
        const std::uint32_t alpha = pixel >> 24U;
        for (const unsigned shift : {16U, 8U, 0U}) {
            const std::uint32_t channel = (pixel >> shift) & 255U;
            *next++ =
                alpha == 0 || alpha == 255 ? channel : std::min(255U, (channel * 255 + alpha / 2) / alpha);
        }
        *next++ = alpha;
    }
    return bytes;
}

void appendBytes(png_structp png, png_bytep bytes, std::size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(bytes, bytes + count);
}

std::string encode(const Image& image, double density) {
    // Encoding a valid image into memory cannot fail, so libpng needs no error handler here.
    std::string encoded;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &encoded, appendBytes, [](png_structp) {});
    png_set_compression_level(png, compressionLevel);
    // Flat colours repeat as they are. Filtered, they make files that are larger and slower to decode.
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (density != 1) {
        std::string keyword = "density";
        std::string value = formatNumber(density);
        const png_text text{
            .compression = PNG_TEXT_COMPRESSION_NONE, .key = keyword.data(), .text = value.data()};
        png_set_text(png, info, &text, 1);
    }
    png_write_info(png, info);
    const std::vector<png_byte> bytes = straightRgba(image);
    for (int row = 0; row < image.height; ++row) {
        png_write_row(png, &bytes[row * image.width * bytesPerPixel]);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return encoded;
}

Image imageOf(const engine::Bitmap& bitmap) {
    Image image(bitmap.size.width, bitmap.size.height);
    std::ranges::transform(bitmap.pixels, image.pixels.begin(), [](engine::Pixel pixel) {
        return std::uint32_t{pixel.a} << 24U | std::uint32_t{pixel.r} << 16U | std::uint32_t{pixel.g} << 8U |
               pixel.b;
    });
    return image;
}

void appendNumber(std::string& bytes, std::uint32_t number) {
    for (const unsigned shift : {24U, 16U, 8U, 0U}) {
        bytes += static_cast<char>(number >> shift & 255U);
    }
}

// Puts the half in a chunk of its own, between the pixels and the end, where other readers pass over it.
std::string withHalf(const std::string& png, const std::string& half) {
    constexpr std::size_t endChunk = 12;
    std::string chunk(engine::halfChunkType);
    chunk += half;
    std::string joined = png.substr(0, png.size() - endChunk);
    appendNumber(joined, static_cast<std::uint32_t>(half.size()));
    joined += chunk;
    appendNumber(joined, crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size()));
    return joined + png.substr(png.size() - endChunk);
}

// The half is made from the pixels as the game reads them, so that it reads the same pixels from it as it
// would get by halving them itself.
std::string withHalves(std::string png, const Image& image) {
    std::string error;
    const std::optional<engine::Bitmap> read =
        image.pixels.size() > mostPixelsUnhalved ? engine::decodePng(png, error) : std::nullopt;
    if (!read) {
        return png;
    }
    const Image half = imageOf(read->halved());
    return withHalf(png, withHalves(encode(half, 1), half));
}

} // namespace

Image::Image(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

PixelBox Image::inkBox() const {
    int left = width;
    int right = 0;
    int top = height;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[y * width + x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
    }
    return right == 0 ? PixelBox{} : PixelBox{left, top, right - left, bottom - top};
}

void Image::copy(const Image& source, PixelBox from, int x, int y) {
    for (int row = 0; row < from.height; ++row) {
        std::copy_n(source.pixels.begin() + (from.y + row) * source.width + from.x, from.width,
                    pixels.begin() + (y + row) * width + x);
    }
}

Error writePng(const Path& file, const Image& image, double density) {
    if (image.pixels.empty()) {
        return "no pixels for " + file.filename().string();
    }
    return writeFile(file, withHalves(encode(image, density), image));
}

Result<Image> readPng(const Path& file) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return Failure{"cannot read " + file.string()};
    }
    Image image(cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get()));
    const Canvas canvas(image);
    cairo_set_source_surface(canvas, surface.get(), 0, 0);
    cairo_paint(canvas);
    return image;
}

} // namespace bake
