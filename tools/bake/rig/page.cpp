// Drops the pictures, tallest first, onto a skyline, and keeps the page width that wastes least.
#include "tools/bake/rig/page.h"

#include <algorithm>

namespace bake::rig {
namespace {

// Lays the pictures of a puppet out on one page and writes the atlas text for it. packPage gathers
// a Piece for each look that has pixels, tries one page width after another with arrange, and
// arranges once more at the best width before it copies and describes the pieces. That last call
// is needed because arrange leaves its result in the pieces, which otherwise hold the places for
// the last width tried.
constexpr int longestSide = 2048;
constexpr int cell = 4;
// With each picture's own clear edge this makes 8 pixels, so that pictures do not bleed into each other when
// the game draws them small from a page of an eighth the size.
constexpr int gap = 6;

struct Piece {
    std::string name;
    const Image* image = nullptr;
    int x = 0;
    int y = 0;
};

int cellsFor(int pixels) {
    // Rounds up with the gap included: 10 pixels need 16, which is 4 cells.
    return (pixels + gap + cell - 1) / cell;
}

// Gives the number of rows used.
int arrange(std::vector<Piece>& pieces, int columns) {
    std::vector<int> skyline(columns);
    for (Piece& piece : pieces) {
        const int width = cellsFor(piece.image->width);
        int bestColumn = 0;
        int bestRow = longestSide;
        for (int column = 0; column + width <= columns; ++column) {
            // A piece has to clear the fullest of the columns it covers. Among equal rows the
            // leftmost column wins, as a later one must be strictly better.
            const int row = *std::max_element(skyline.begin() + column, skyline.begin() + column + width);
            if (row < bestRow) {
                bestColumn = column;
                bestRow = row;
            }
        }
        // No column took the piece, for instance because the page is narrower than it. The number
        // given is far above the 512 rows that packPage allows, so this width is passed over.
        if (bestRow == longestSide) {
            return longestSide;
        }
        std::fill_n(skyline.begin() + bestColumn, width, bestRow + cellsFor(piece.image->height));
        piece.x = bestColumn * cell;
        piece.y = bestRow * cell;
    }
    return std::ranges::max(skyline);
}

std::string pairOf(int first, int second) {
    return std::to_string(first) + ", " + std::to_string(second) + '\n';
}

std::string describe(const Piece& piece) {
    const std::string size = pairOf(piece.image->width, piece.image->height);
    return piece.name + "\n  rotate: false\n  xy: " + pairOf(piece.x, piece.y) + "  size: " + size +
           "  orig: " + size + "  offset: 0, 0\n  index: -1\n";
}

} // namespace

std::string regionName(const Part& part, const Look& look) {
    return look.name.empty() ? part.id : part.id + '.' + look.name;
}

Result<Page> packPage(const Puppet& puppet, const std::string& imageName) {
    std::vector<Piece> pieces;
    for (const Part& part : puppet.parts) {
        for (const Look& look : part.looks) {
            if (look.image.width > 0) {
                pieces.push_back({.name = regionName(part, look), .image = &look.image});
            }
        }
    }
    if (pieces.empty()) {
        return Failure{"no part draws anything"};
    }
    // Stable, so that pictures of equal height keep the puppet's order and the same puppet gives
    // the same page.
    std::ranges::stable_sort(pieces, std::greater{}, [](const Piece& piece) { return piece.image->height; });

    constexpr int mostCells = longestSide / cell;
    constexpr int widthStep = 16;
    int bestColumns = 0;
    // One more than a full page, so that a page of 512 x 512 cells can still be chosen.
    int bestArea = mostCells * mostCells + 1;
    for (int columns = widthStep; columns <= mostCells; columns += widthStep) {
        if (const int rows = arrange(pieces, columns); rows <= mostCells && rows * columns < bestArea) {
            bestColumns = columns;
            bestArea = rows * columns;
        }
    }
    if (bestColumns == 0) {
        return Failure{"the parts do not fit on a page of 2048 x 2048; lower the resolution"};
    }

    Page page{.image = Image(bestColumns * cell, arrange(pieces, bestColumns) * cell)};
    page.atlas = '\n' + imageName + "\nsize: " + pairOf(page.image.width, page.image.height) +
                 "format: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (const Piece& piece : pieces) {
        page.image.copy(*piece.image, {0, 0, piece.image->width, piece.image->height}, piece.x, piece.y);
        page.atlas += describe(piece);
    }
    return page;
}

} // namespace bake::rig
