// Pixels in memory, on their way to or from the graphics card.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

// Beyond this a picture is taken to be a mistake.
[[nodiscard]] constexpr bool isSensible(PixelSize size) {
    constexpr int longestSide = 8192;
    constexpr int mostPixels = 4096 * 4096;
    return size.width > 0 && size.height > 0 && size.width <= longestSide && size.height <= longestSide &&
           size.width * size.height <= mostPixels;
}

// The colour channels are already multiplied by alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

[[nodiscard]] constexpr std::uint8_t multiplied(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127U) / 255U);
}

struct Bitmap {
    // All clear.
    explicit Bitmap(PixelSize size);

    // Row 0 is the top one.
    [[nodiscard]] Pixel* row(int y) { return pixels.data() + y * size.width; }
    [[nodiscard]] const Pixel* row(int y) const { return pixels.data() + y * size.width; }

    // Each pixel is the mean of four. An odd side is rounded up.
    [[nodiscard]] Bitmap halved() const;
    // Keeps the part whose top-left pixel is at (left, top).
    void crop(int left, int top, PixelSize part);

    PixelSize size;
    std::vector<Pixel> pixels;
};

[[nodiscard]] Bitmap halve(Bitmap bitmap, int times);

} // namespace engine
