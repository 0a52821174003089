// Makes, shrinks and crops bitmaps.
#include "engine/render/bitmap.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {
namespace {

// Sums two channels at a time, in the halves of a word.
Pixel mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    // Shift 0 takes the first and third bytes of the word, shift 8 the other two. Four channels of
    // 255 plus 2 for rounding make 1022, so a sum never spills out of its 16 bits.
    const auto meanOfPair = [&](int shift) {
        constexpr std::uint32_t pair = 0x00FF00FF;
        constexpr std::uint32_t rounding = 0x00020002;
        const auto of = [shift](Pixel pixel) { return std::bit_cast<std::uint32_t>(pixel) >> shift & pair; };
        // Dividing the whole word pushes the upper sum's remainder into the lower half, and the
        // mask clears it away.
        return ((of(a) + of(b) + of(c) + of(d) + rounding) / 4 & pair) << shift;
    };
    return std::bit_cast<Pixel>(meanOfPair(0) | meanOfPair(8));
}

// Asking for fresh pages all at once is several times faster than touching them one by one. Only a hint.
void claimPages([[maybe_unused]] void* start, [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    if (std::align(page, page, start, bytes) != nullptr) {
        // `std::align` has moved `start` up to a page boundary and shortened `bytes` to match.
        // Rounding down leaves out the last, partly owned page.
        madvise(start, bytes / page * page, MADV_POPULATE_WRITE);
    }
#endif
}

} // namespace

Bitmap::Bitmap(PixelSize size) : size(size) {
    const std::size_t count = static_cast<std::size_t>(size.width) * size.height;
    // Reserving first gives `claimPages` memory that is still untouched; `resize` then clears it
    // without moving it.
    pixels.reserve(count);
    claimPages(pixels.data(), count * sizeof(Pixel));
    pixels.resize(count);
}

Bitmap Bitmap::halved() const {
    Bitmap half({(size.width + 1) / 2, (size.height + 1) / 2});
    for (int y = 0; y < half.size.height; ++y) {
        const Pixel* upper = row(2 * y);
        // The last row of an odd height pairs with itself: of 5 rows, row 4 is both upper and
        // lower.
        const Pixel* lower = row(std::min(2 * y + 1, size.height - 1));
        Pixel* out = half.row(y);
        for (int left = 0; left < size.width; left += 2) {
            const int right = std::min(left + 1, size.width - 1);
            *out++ = mean(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

Bitmap halve(Bitmap bitmap, int times) {
    for (; times > 0; --times) {
        bitmap = bitmap.halved();
    }
    return bitmap;
}

void Bitmap::crop(int left, int top, PixelSize part) {
    for (int y = 0; y < part.height; ++y) {
        // Rows are packed towards the front in place, which needs the part to lie inside the
        // bitmap. `row` still counts by the old width, so `size` may change only after the loop.
        std::memmove(pixels.data() + y * part.width, row(top + y) + left, part.width * sizeof(Pixel));
    }
    size = part;
    pixels.resize(static_cast<std::size_t>(part.width) * part.height);
}

} // namespace engine
