// Lays out and paints a contact sheet.
#include "tools/bake/contact_sheet.h"

#include "tools/bake/svg/canvas.h"

#include <algorithm>
#include <cairo.h>

namespace bake {
namespace {

// Makes the sheet in three passes over one list of cells. The first reads each picture's size and
// scale, the second sorts the cells and gives each its place, and the third paints them. The page
// can only be created after the second pass, which finds its height.
constexpr int pageWidth = 1760;
constexpr int gap = 12;
constexpr double longestSide = 568;
constexpr int captionHeight = 30;
constexpr int letterWidth = 7;
constexpr int squareSide = 10;

struct Cell {
    std::string name;
    Path file;
    std::string size;
    double scale = 1;
    PixelBox box;
};

std::vector<Cell> measure(const Path& pack, const std::vector<std::string>& names) {
    std::vector<Cell> cells;
    for (const std::string& name : names) {
        // A name that cannot be read as a PNG is left out without an error.
        if (const Result<Image> image = readPng(pack / name)) {
            // Never enlarges: 1136 x 640 gets scale 0.5 and a box of 568 x 320, while 100 x 50
            // keeps scale 1.
            const double scale = std::min(1.0, longestSide / std::max(image->width, image->height));
            cells.push_back({.name = name,
                             .file = pack / name,
                             .size = std::to_string(image->width) + " x " + std::to_string(image->height),
                             .scale = scale,
                             .box = {.width = static_cast<int>(image->width * scale),
                                     .height = static_cast<int>(image->height * scale)}});
        }
    }
    return cells;
}

// Fills rows, tallest pictures first, and gives the page's height.
int arrange(std::vector<Cell>& cells) {
    std::ranges::stable_sort(cells, std::greater{}, [](const Cell& cell) { return cell.box.height; });
    // Starting at the right edge makes the first cell open a row.
    int x = pageWidth;
    int top = 0;
    int bottom = gap;
    for (Cell& cell : cells) {
        const int letters = static_cast<int>(std::max(cell.name.size(), cell.size.size()));
        // The longer caption may need more room than the picture: 20 letters take 140, so a
        // picture 100 wide gets 152 with the gap.
        const int width = std::max(cell.box.width, letters * letterWidth) + gap;
        if (x + width > pageWidth) {
            x = gap;
            top = bottom;
            // The first cell of a row is its tallest, so its height fits the whole row. With a
            // height of 320 the first row starts at 12 and the next at 12 + 320 + 30 + 12 = 374.
            bottom += cell.box.height + captionHeight + gap;
        }
        cell.box.x = x;
        cell.box.y = top;
        x += width;
    }
    return bottom;
}

void paintChequers(cairo_t* canvas, PixelBox box) {
    for (int y = 0; y < box.height; y += squareSide) {
        for (int x = 0; x < box.width; x += squareSide) {
            // Both coordinates are multiples of the square's side, so neighbouring squares differ
            // by one and alternate in shade.
            const double shade = (x + y) / squareSide % 2 == 0 ? 0 : 0.06;
            cairo_set_source_rgb(canvas, 0.70 + shade, 0.75 + shade, 0.80 + shade);
            // Squares at the right and bottom edges are cut to stay inside the box.
            cairo_rectangle(canvas, x, y, std::min(squareSide, box.width - x),
                            std::min(squareSide, box.height - y));
            cairo_fill(canvas);
        }
    }
}

void paintCell(cairo_t* canvas, const Cell& cell) {
    cairo_save(canvas);
    cairo_translate(canvas, cell.box.x, cell.box.y);
    paintChequers(canvas, cell.box);

    cairo_set_source_rgb(canvas, 0.15, 0.15, 0.2);
    cairo_move_to(canvas, 0, cell.box.height + captionHeight / 2.0);
    cairo_show_text(canvas, cell.name.c_str());
    cairo_move_to(canvas, 0, cell.box.height + captionHeight);
    cairo_show_text(canvas, cell.size.c_str());

    cairo_surface_t* picture = cairo_image_surface_create_from_png(cell.file.c_str());
    // Scaling comes after the captions, so that only the picture shrinks, and before the source is
    // set, since cairo fixes a source's scale at that moment.
    cairo_scale(canvas, cell.scale, cell.scale);
    cairo_set_source_surface(canvas, picture, 0, 0);
    cairo_paint(canvas);
    cairo_surface_destroy(picture);
    cairo_restore(canvas);
}

} // namespace

Error drawContactSheet(const Path& pack, const std::vector<std::string>& names, const Path& file) {
    std::vector<Cell> cells = measure(pack, names);
    if (cells.empty()) {
        return "there are no pictures for " + file.string();
    }
    // This also fills in the boxes that paintCell relies on.
    Image page(pageWidth, arrange(cells));
    const Canvas canvas(page);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_paint(canvas);
    cairo_select_font_face(canvas, "Comic Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(canvas, 13);
    for (const Cell& cell : cells) {
        paintCell(canvas, cell);
    }
    return writePng(file, page);
}

} // namespace bake
