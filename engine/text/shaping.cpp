// Shapes a line with raqm, after giving each letter a font that has it.
#include "engine/text/shaping.h"

#include <bit>
#include <cmath>
#include <memory>
#include <raqm.h>
#include <span>

namespace engine {
namespace {

// Decodes UTF-8 into letters, picks a face for each one, lets raqm shape the whole line and adds
// up the advances into positions. A face keeps the size last set on it, so shapeLine() sizes a
// face before the layout measures with it.
constexpr std::uint32_t replacementLetter = 0xFFFD;

// A malformed sequence becomes the replacement character.
std::vector<std::uint32_t> decodeUtf8(std::string_view text) {
    std::vector<std::uint32_t> letters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i++]);
        // The leading one bits give the sequence's length, 0 for ASCII. For 0xC3 0xA9 the length
        // is 2, the mask 0x1F, and 3 << 6 | 0x29 makes 0xE9. A byte that does not continue the
        // sequence stays unread and starts the next letter.
        const int length = std::countl_one(lead);
        std::uint32_t letter = lead & (0x7F >> length);
        int found = 1;
        for (; found < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++found) {
            letter = letter << 6 | (text[i++] & 0x3F);
        }
        // A length of 1 is a continuation byte without a lead.
        const bool whole = length == 0 || (length > 1 && found == length && letter <= 0x10FFFF);
        letters.push_back(whole ? letter : replacementLetter);
    }
    return letters;
}

// Spaces, accents and joiners stay in their word's font, since a change of font ends a run of shaping.
bool clingsToPrevious(char32_t letter) {
    return letter == U' ' || (letter >= 0x300 && letter <= 0x36F) || letter == 0x200C || letter == 0x200D;
}

Typeface chooseFace(char32_t letter, Typeface primary, Typeface previous, Typefaces& typefaces) {
    if (clingsToPrevious(letter) && hasLetter(previous, letter)) {
        return previous;
    }
    if (hasLetter(primary, letter)) {
        return primary;
    }
    // The previous face goes before the search, so that neighbouring letters share a run. If no
    // face has the letter, the primary stands in with its missing glyph.
    Typeface fallback = hasLetter(previous, letter) ? previous : typefaces.fallbackFor(letter);
    return fallback != nullptr ? fallback : primary;
}

} // namespace

ShapedLine shapeLine(std::string_view utf8, Typeface primary, float emPixels, Typefaces& typefaces) {
    // A resolution of 0 means 72 dpi, where a point is a pixel, and sizes are in 64ths: 16.5
    // becomes 1056.
    const auto setSize = [&](Typeface face) { FT_Set_Char_Size(face, 0, std::lround(emPixels * 64), 0, 0); };
    // Before the early return, so that an empty line sizes the primary too.
    setSize(primary);
    const std::vector<std::uint32_t> letters = decodeUtf8(utf8);
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> layout(raqm_create(), raqm_destroy);
    if (letters.empty() || !raqm_set_text(layout.get(), letters.data(), letters.size())) {
        return {};
    }
    raqm_set_freetype_load_flags(layout.get(), FT_LOAD_NO_HINTING);
    Typeface previous = primary;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        Typeface face = chooseFace(letters[i], primary, previous, typefaces);
        if (face != previous) {
            setSize(face);
        }
        raqm_set_freetype_face_range(layout.get(), face, i, 1);
        previous = face;
    }
    if (!raqm_layout(layout.get())) {
        return {};
    }

    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(layout.get(), &count);
    ShapedLine line;
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        // An offset shifts one glyph, an advance moves all that follow: after an advance of 640,
        // an offset of -64 gives x = 576.
        line.glyphs.push_back({glyph.ftface, glyph.index, line.width + glyph.x_offset, glyph.y_offset});
        line.width += glyph.x_advance;
    }
    return line;
}

} // namespace engine
