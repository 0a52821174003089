// From a line's letters to its glyphs: the choice of font, writing direction, joining and ligatures.
#pragma once

#include "engine/text/typefaces.h"

#include <vector>

namespace engine {

// Lengths are in 64ths of a pixel, from the start of the baseline, with y pointing up.
struct PlacedGlyph {
    Typeface face = nullptr;
    unsigned index = 0;
    long x = 0;
    long y = 0;
};

struct ShapedLine {
    std::vector<PlacedGlyph> glyphs;
    long width = 0;
};

// Leaves `primary` and every other face that it uses set to `emPixels`.
[[nodiscard]] ShapedLine shapeLine(std::string_view utf8, Typeface primary, float emPixels,
                                   Typefaces& typefaces);

} // namespace engine
