// Surveys a bitmap in a grid of cells, and joins the cells that show something into boxes.
#include "engine/render/coverage.h"

#include "engine/render/bitmap.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

// Smaller cells would cost more in triangles than they save in fill.
constexpr int cellSide = 32;

// Whether anything shows in the box or right beside it.
bool showsNear(const Bitmap& bitmap, int left, int top, int width, int height) {
    const int from = std::max(left - 1, 0);
    const int to = std::min(left + width + 1, bitmap.size.width);
    for (int y = std::max(top - 1, 0); y < std::min(top + height + 1, bitmap.size.height); ++y) {
        if (std::any_of(bitmap.row(y) + from, bitmap.row(y) + to, [](Pixel pixel) { return pixel.a != 0; })) {
            return true;
        }
    }
    return false;
}

Rect boxOf(int left, int top, int right, int bottom) {
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}

// A run of the same width as one right above it only makes that one taller.
void addRun(std::vector<Rect>& patches, const Rect& run) {
    const auto above = std::ranges::find_if(patches, [&](const Rect& patch) {
        return patch.x == run.x && patch.width == run.width && patch.top() == run.y;
    });
    if (above != patches.end()) {
        above->height += run.height;
    } else {
        patches.push_back(run);
    }
}

std::vector<Rect> findPatches(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    std::vector<Rect> patches;
    for (int top = 0; top < height; top += cellSide) {
        for (int left = 0; left < width; left += cellSide) {
            const int start = left;
            while (left < width && showsNear(bitmap, left, top, cellSide, cellSide)) {
                left += cellSide;
            }
            if (left > start) {
                addRun(patches, boxOf(start, top, std::min(left, width), std::min(top + cellSide, height)));
            }
        }
    }
    return patches;
}

// Starts from the box around the patches and closes in a line at a time.
Rect findBounds(const Bitmap& bitmap, std::span<const Rect> patches) {
    int left = bitmap.size.width;
    int top = bitmap.size.height;
    int right = 0;
    int bottom = 0;
    for (const Rect& patch : patches) {
        left = std::min(left, static_cast<int>(patch.x));
        top = std::min(top, static_cast<int>(patch.y));
        right = std::max(right, static_cast<int>(patch.right()));
        bottom = std::max(bottom, static_cast<int>(patch.top()));
    }
    while (top < bottom && !showsNear(bitmap, left, top, right - left, 1)) {
        ++top;
    }
    while (top < bottom && !showsNear(bitmap, left, bottom - 1, right - left, 1)) {
        --bottom;
    }
    while (left < right && !showsNear(bitmap, left, top, 1, bottom - top)) {
        ++left;
    }
    while (left < right && !showsNear(bitmap, right - 1, top, 1, bottom - top)) {
        --right;
    }
    return boxOf(left, top, right, bottom);
}

// Without its outermost rows, which filtering mixes with their neighbours.
Rect findSolid(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    Rect tallest;
    for (int top = 0, y = 0; y < height; ++y) {
        if (!std::all_of(bitmap.row(y), bitmap.row(y + 1), [](Pixel pixel) { return pixel.a == 255; })) {
            top = y + 1;
        } else if (const Rect band = boxOf(0, top + 1, width, y); band.height > tallest.height) {
            tallest = band;
        }
    }
    return tallest;
}

} // namespace

Coverage surveyCoverage(const Bitmap& bitmap) {
    std::vector<Rect> patches = findPatches(bitmap);
    const Rect bounds = patches.empty() ? Rect{} : findBounds(bitmap, patches);
    return {.opaque = std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; }),
            .bounds = bounds,
            .solid = findSolid(bitmap),
            .patches = std::move(patches)};
}

} // namespace engine
