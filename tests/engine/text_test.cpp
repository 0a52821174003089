// Text: fallback between fonts, shaping, and the picture that comes of it.
#include "engine/render/texture_source.h"
#include "engine/text/fonts.h"
#include "engine/text/shaping.h"
#include "tests/engine/scratch_pack.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shapes and renders text with installed fonts that the constructor links into a scratch pack
// under the names latin.ttf and fallback-1 to fallback-3, the last being no font at all. The
// shaping tests compare glyph numbers, the others the size and pixels of the finished picture.
// Typefaces and fonts both read from pack.assets, so pack has to be declared before them.
class Text : public testing::Test {
protected:
    Text() {
        link("latin.ttf", "opentype/comic-neue/ComicNeue-Bold.otf");
        link("fallback-1.ttf", "truetype/dejavu/DejaVuSans.ttf");
        link("fallback-2.ttf", "truetype/lohit-devanagari/Lohit-Devanagari.ttf");
        pack.write("fallback-3.ttf", "not a font");
    }

    void link(std::string_view name, const std::string& installed) const {
        // A link can be made to a file that does not exist, so a font missing from the machine
        // shows up later, as failed expectations and not here.
        std::filesystem::create_symlink("/usr/share/fonts/" + installed, pack.path(name));
    }

    // From left to right. Glyph 0 is the box that stands for a letter no font has.
    std::vector<unsigned> glyphsOf(std::string_view text) {
        std::vector<unsigned> indices;
        for (const PlacedGlyph& glyph : shapeLine(text, typefaces.open("latin.ttf"), 40, typefaces).glyphs) {
            indices.push_back(glyph.index);
        }
        return indices;
    }

    ScratchPack pack;
    Typefaces typefaces{pack.assets};
    Fonts fonts{pack.assets, "latin.ttf"};
};

TEST_F(Text, ArabicJoinsAndRunsFromTheRight) {
    const unsigned finalAlef = glyphsOf("\uFE8E").at(0);
    const unsigned initialBeh = glyphsOf("\uFE91").at(0);
    ASSERT_NE(finalAlef, initialBeh);
    // The text is typed beh first, but the list runs from left to right, so the alef that ends the
    // word comes first.
    EXPECT_THAT(glyphsOf("\u0628\u0627"), ElementsAre(finalAlef, initialBeh));
}

TEST_F(Text, TheHindiShortIGoesBeforeItsConsonant) {
    const unsigned ka = glyphsOf("क").at(0);
    EXPECT_THAT(glyphsOf("कि"), ElementsAre(testing::Ne(ka), ka));
}

TEST_F(Text, AFallbackIsOpenedOnlyWhenALetterNeedsIt) {
    EXPECT_THAT(glyphsOf("Cow Корова गाय"), testing::Each(testing::Ne(0U)));
    EXPECT_THAT(pack.takeWarnings(), IsEmpty());
    // No font has this letter, so the search reaches the broken last fallback. Two such letters
    // must give one warning, not two.
    EXPECT_THAT(glyphsOf("牛牛"), ElementsAre(0U, 0U));
    EXPECT_THAT(pack.takeWarnings(), ElementsAre(HasSubstr("fallback-3.ttf")));
}

TEST_F(Text, IsMeasuredInUnitsAndGrowsWithItsLines) {
    const Size line = measure(*fonts.render("Moo", "a font of some phone", 20));
    EXPECT_NEAR(line.height, 23, 2);
    EXPECT_NEAR(line.width, 38, 4);
    const Size lines = measure(*fonts.render("Moo\nMoo", "", 20));
    EXPECT_EQ(lines.width, line.width);
    EXPECT_EQ(lines.height, 2 * line.height);
    // The other font is wider, which shows that a name found in the pack is obeyed.
    EXPECT_GT(measure(*fonts.render("Moo", "fallback-1.ttf", 20)).width, line.width);
}

TEST_F(Text, InkStaysClearOfThePicturesEdges) {
    // The last text holds a character cut short and a stray byte: malformed UTF-8 must still give
    // a picture.
    for (const char* text : {"jÅf", "हिन्दी फूँक", "إِلعَب", "\xF0\x9F bad \xFF"}) {
        const Bitmap bitmap = fonts.render(text, "", 30)->load(0).value();
        const auto [width, height] = bitmap.size;
        int inside = 0;
        int onEdge = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                (x == 0 || y == 0 || x == width - 1 || y == height - 1 ? onEdge : inside) +=
                    bitmap.row(y)[x].a;
            }
        }
        // Both sums are of alpha, so a single faint pixel on the border is enough to fail.
        EXPECT_GT(inside, 0) << text;
        EXPECT_EQ(onEdge, 0) << text;
    }
}

TEST_F(Text, GivesNothingWhenThereIsNothingToDraw) {
    EXPECT_EQ(fonts.render("", "", 20), nullptr);
    EXPECT_EQ(fonts.render(" \n ", "", 20), nullptr);
    EXPECT_EQ(fonts.render("Moo", "", 0), nullptr);
    EXPECT_EQ(fonts.render(std::string(2000, 'o'), "", 20), nullptr);
    Assets empty(pack.path("nowhere"));
    EXPECT_EQ(Fonts(empty, "latin.ttf").render("Moo", "", 20), nullptr);
}

} // namespace
} // namespace engine
