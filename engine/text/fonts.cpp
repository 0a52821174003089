// Sets shaped lines one below the other, centred, and inks their glyphs into a texture.
#include "engine/text/fonts.h"

#include "engine/base/log.h"
#include "engine/io/assets.h"
#include "engine/render/texture_source.h"
#include "engine/text/shaping.h"

#include <algorithm>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace engine {
namespace {

// Renders text in two steps. Fonts::render picks a face and has each line shaped and its glyphs
// inked as stamps on a Page, then gives the texture a function that prints those stamps into a
// bitmap. Stamps are placed from the centre line and the top of the first line, so they can have
// negative coordinates; printing shifts them by the page's half width and top.
constexpr float density = 2;
constexpr float largestEm = 1024;

// A glyph's ink, placed in pixels from the top of the text's centre line.
struct Stamp {
    int left = 0;
    int top = 0;
    PixelSize size;
    std::vector<std::uint8_t> ink;
};

// The page reaches equally far to both sides of the centre line, so the text stays centred in the
// picture even if one side has more ink.
struct Page {
    std::vector<Stamp> stamps;
    int halfWidth = 0;
    int top = 0;
    int bottom = 0;

    [[nodiscard]] PixelSize size() const { return {2 * halfWidth, bottom - top}; }
};

// The shift rounds down for negative values too, which matches the `& 63` used for the remainder:
// -10 gives -1 whole pixel and 54 sixty-fourths.
int wholePixels(long sixtyFourths) {
    return static_cast<int>(sixtyFourths >> 6);
}

// Accents and tails may reach beyond the line; the page grows to keep a clear pixel round them.
void stampGlyph(Page& page, const PlacedGlyph& glyph, long lineStart, int baseline) {
    FT_GlyphSlot slot = glyph.face->glyph;
    if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return;
    }
    const long x = lineStart + glyph.x;
    // Only the fraction of the position goes into the outline; the whole pixels are added to the
    // stamp below.
    FT_Outline_Translate(&slot->outline, x & 63, glyph.y & 63);
    // A glyph without ink, such as a space, leaves no stamp.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.buffer == nullptr) {
        return;
    }
    // Glyph heights count upwards and page rows downwards, hence the subtractions.
    Stamp stamp{.left = wholePixels(x) + slot->bitmap_left,
                .top = baseline - wholePixels(glyph.y) - slot->bitmap_top,
                .size = {static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)}};
    for (int y = 0; y < stamp.size.height; ++y) {
        // The face has one slot that the next glyph overwrites, so the ink is copied, without any
        // padding at the end of a row.
        const std::uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        stamp.ink.insert(stamp.ink.end(), row, row + stamp.size.width);
    }
    page.halfWidth = std::max({page.halfWidth, 1 - stamp.left, stamp.left + stamp.size.width + 1});
    page.top = std::min(page.top, stamp.top - 1);
    page.bottom = std::max(page.bottom, stamp.top + stamp.size.height + 1);
    page.stamps.push_back(std::move(stamp));
}

Page setText(std::string_view text, Typeface primary, float emPixels, Typefaces& typefaces) {
    Page page;
    for (int lineTop = 0; !text.empty();) {
        const std::string_view letters = text.substr(0, text.find('\n'));
        // Drops the line and its newline. The last line may have none, so the count is capped.
        text.remove_prefix(std::min(letters.size() + 1, text.size()));
        const ShapedLine line = shapeLine(letters, primary, emPixels, typefaces);
        const FT_Size_Metrics& metrics = primary->size->metrics;
        const int baseline = lineTop + wholePixels(metrics.ascender);
        for (const PlacedGlyph& glyph : line.glyphs) {
            stampGlyph(page, glyph, -line.width / 2, baseline);
        }
        // The descender is negative below the baseline, so subtracting it moves down.
        lineTop = baseline - wholePixels(metrics.descender);
        page.halfWidth = std::max(page.halfWidth, wholePixels(line.width / 2) + 1);
        page.bottom = std::max(page.bottom, lineTop);
    }
    return page;
}

Bitmap print(const Page& page) {
    Bitmap bitmap(page.size());
    for (const Stamp& stamp : page.stamps) {
        const std::uint8_t* ink = stamp.ink.data();
        for (int y = 0; y < stamp.size.height; ++y) {
            // Stays inside the bitmap because stampGlyph has widened the page round each stamp.
            Pixel* row = bitmap.row(stamp.top - page.top + y) + page.halfWidth + stamp.left;
            for (int x = 0; x < stamp.size.width; ++x) {
                // Adding leaves no seam where joined letters share a pixel.
                const auto value = static_cast<std::uint8_t>(std::min(row[x].a + *ink++, 255));
                // White multiplied by its coverage is the same value in all four channels.
                row[x] = {value, value, value, value};
            }
        }
    }
    return bitmap;
}

} // namespace

struct Fonts::State {
    Assets& assets;
    std::string packFont;
    // Built from `assets`, so it must be declared after it.
    Typefaces typefaces{assets};

    // Tries the named font, then the pack's, then any face that can show a space; the result may
    // still be null.
    Typeface faceNamed(std::string_view font) {
        Typeface face = assets.has(font) ? typefaces.open(font) : nullptr;
        face = face != nullptr ? face : typefaces.open(packFont);
        return face != nullptr ? face : typefaces.fallbackFor(U' ');
    }
};

Fonts::Fonts(Assets& assets, std::string_view packFont)
    : state(new State{.assets = assets, .packFont = std::string(packFont)}) {}

// Defined here because the unique_ptr needs the complete State to delete it.
Fonts::~Fonts() = default;

TextureRef Fonts::render(std::string_view text, std::string_view font, float size) {
    // At two pixels to the unit, sizes from 0.5 to 512 pass the test below.
    const float emPixels = size * density;
    Typeface face =
        !text.empty() && emPixels >= 1 && emPixels <= largestEm ? state->faceNamed(font) : nullptr;
    if (face == nullptr) {
        return nullptr;
    }
    Page page = setText(text, face, emPixels, state->typefaces);
    if (page.stamps.empty()) {
        return nullptr;
    }
    const PixelSize pixels = page.size();
    if (!isSensible(pixels)) {
        logWarning("a text of %d x %d pixels is too large to show", pixels.width, pixels.height);
        return nullptr;
    }
    // The function owns the stamps, so printing needs neither the fonts nor the text. `pixels` was
    // taken before the page is moved away.
    return std::make_shared<Texture>(pixels, density, [page = std::move(page)] { return print(page); });
}

} // namespace engine
