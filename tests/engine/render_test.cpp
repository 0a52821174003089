// What the renderer puts on the screen and into files, judged by the pixels.
#include "engine/render/canvas.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_source.h"
#include "hosts/headless/gl_context.h"
#include "tests/engine/scratch_pack.h"

#include <cstring>
#include <gmock/gmock.h>
#include <map>

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Pictures are written as letters, with a slash between rows.
const std::map<char, Pixel> palette{
    {'R', {255, 0, 0, 255}},     {'G', {0, 255, 0, 255}},   {'B', {0, 0, 255, 255}},
    {'W', {255, 255, 255, 255}}, {'.', {0, 0, 0, 255}},     {' ', {0, 0, 0, 0}},
    {'r', {128, 0, 0, 128}},     {'M', {255, 0, 255, 255}}, {'p', {128, 0, 127, 255}},
    {'g', {128, 128, 128, 255}},
};

// The width is the place of the first slash, or the whole length if there is none, and the height
// follows from the letters left: "RG/BW" gives 4 / 2 = 2 rows. The rows must be equally long and
// not empty, and a letter outside the palette throws.
Bitmap bitmapOf(std::string rows) {
    const int width = static_cast<int>(std::min(rows.find('/'), rows.size()));
    std::erase(rows, '/');
    Bitmap bitmap({width, static_cast<int>(rows.size()) / width});
    std::ranges::transform(rows, bitmap.pixels.begin(), [](char letter) { return palette.at(letter); });
    return bitmap;
}

// Blending and filtering round, so each channel may be off by 2 of 255. The palette's colours lie
// further apart than that, so a pixel matches one letter at most.
bool alike(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <=
           2;
}

// The way back from bitmapOf. A pixel that matches no letter becomes a question mark, so a wrong
// colour shows up in the failure message.
std::string lettersOf(const Bitmap& bitmap) {
    std::string rows;
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        const auto match = std::ranges::find_if(
            palette, [&](const auto& entry) { return alike(entry.second, bitmap.pixels[i]); });
        rows += i > 0 && i % bitmap.size.width == 0 ? "/" : "";
        rows += match != palette.end() ? match->first : '?';
    }
    return rows;
}

std::string pngOf(const std::string& rows) {
    return encodePng(bitmapOf(rows)).value();
}

// The chunk goes after the header. Its checksum is left wrong, which decoders forgive in a text chunk.
std::string withDensity(std::string png, char digit) {
    // The signature takes 8 bytes and the header chunk 25, which makes 33. The chunk's length is
    // 9: seven letters, a zero and the digit. The s suffix keeps the zero bytes, where a plain
    // literal would end at the first.
    return png.insert(33, "\0\0\0\x09tEXtdensity\0"s + digit + "sum!");
}

// Where our baker puts a picture's half, before the end. No reader looks at its checksum.
std::string withHalf(std::string png, const std::string& half) {
    // A PNG length is four bytes, highest first. The upper two are fixed at zero, so a half must
    // be shorter than 65536 bytes.
    const std::string length{'\0', '\0', static_cast<char>(half.size() >> 8), static_cast<char>(half.size())};
    // The closing chunk has no data and takes 12 bytes: length, type and checksum.
    return png.insert(png.size() - 12, length + std::string(halfChunkType) + half + "sum!");
}

// Corners run clockwise from the top left. Units count upwards but texture coordinates count
// downwards, so the box's top goes with a texture row of 0.
Quad quadOver(const Rect& box, Color color = white, Blend blend = Blend::Normal) {
    return {.corners = {{{box.x, box.top()}, {box.right(), box.top()}, {box.right(), box.y}, {box.x, box.y}}},
            .textureCoordinates = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
            .color = color,
            .blend = blend};
}

class Rendering : public testing::Test {
protected:
    static constexpr PixelSize largest{256, 256};

    // A failed assertion here keeps the test's body from running without a context.
    void SetUp() override { ASSERT_TRUE(context); }

    TextureRef picture(const std::string& rows) {
        // A new name for each picture keeps the cache from answering with an earlier one.
        const std::string name = std::to_string(++pictureCount) + ".png";
        pack.write(name, pngOf(rows));
        return textures.get(name);
    }

    // One unit to the pixel, in the bottom-left corner of the framebuffer.
    Bitmap frame(PixelSize size, const Renderer::Paint& paint) {
        renderer.drawFrame({static_cast<float>(size.width), static_cast<float>(size.height)}, size, paint);
        const std::vector<std::uint8_t> bytes = context->readPixels();
        Bitmap bitmap(size);
        for (int y = 0; y < size.height; ++y) {
            // The pixels come back as the whole framebuffer, top row first, while the frame sits
            // at its bottom. For a frame 2 high, row 0 is row 254 of 256.
            const int start = (largest.height - size.height + y) * largest.width;
            std::memcpy(static_cast<void*>(bitmap.row(y)), &bytes[start * sizeof(Pixel)],
                        size.width * sizeof(Pixel));
        }
        return bitmap;
    }

    // The frame is 2 by 2 with an opaque black ground, so what a picture leaves uncovered reads as
    // a dot. A picture one unit high lands in the lower row.
    std::string show(const TextureRef& texture, const Transform& place = {}, const PictureStyle& style = {}) {
        return lettersOf(frame({2, 2}, [&](Canvas& canvas) { canvas.drawPicture(*texture, place, style); }));
    }

    ScratchPack pack;
    TextureCache textures{pack.assets};
    std::unique_ptr<pasture::GlContext> context = pasture::GlContext::create(largest);
    Renderer renderer{[] { return true; }};
    int pictureCount = 0;
};

// The other tests write their own files, and would not notice if neither direction converted.
TEST(Png, StraightAlphaIsPremultipliedOnReading) {
    const std::string halfClearRed =
        "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
        "\x08\x06\x00\x00\x00\x1F\x15\xC4\x89\x00\x00\x00\x0D\x49\x44\x41\x54\x78\x9C\x63\xF8\xCF\xC0\xD0"
        "\x00\x00\x04\x81\x01\x80\x2C\x55\xCE\xB0\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"s;
    std::string error;
    // Multiplied by its alpha, full red at 128 becomes 128, which is the letter r. Left at 255 it
    // would match no letter.
    EXPECT_EQ(lettersOf(decodePng(halfClearRed, error).value()), "r");
}

TEST(Png, HalvingWhileReadingIsTheSameAsHalvingAfterwards) {
    // Five by seven: both sides are odd, so the last column and row have no partner when halved.
    // The results must agree exactly, not just closely.
    const std::string png = pngOf("RGBWr/GB RW/BWRGG/W GBR/rRRWB/GGB W/MpgRB");
    std::string error;
    for (const int halvings : {1, 2, 3}) {
        EXPECT_EQ(decodePng(png, error, halvings).value().pixels,
                  halve(decodePng(png, error).value(), halvings).pixels)
            << halvings;
    }
}

TEST(Png, AHalfAfterThePixelsIsDecodedInTheirPlaceUnlessItIsUnfit) {
    const std::string red = pngOf("RRRR/RRRR/RRRR");
    std::string error;
    const auto read = [&](const std::string& png, int halvings) {
        return lettersOf(decodePng(png, error, halvings).value());
    };
    // A half of another colour shows which pixels were read.
    const std::string green = withHalf(red, pngOf("GG/GG"));
    EXPECT_EQ(read(green, 0), "RRRR/RRRR/RRRR");
    EXPECT_EQ(read(green, 1), "GG/GG");
    // The half serves for the first halving, and is itself halved for the second.
    EXPECT_EQ(read(green, 2), "G");
    // The half carries a half of its own, so each of the two halvings finds a ready picture.
    EXPECT_EQ(read(withHalf(red, withHalf(pngOf("GG/GG"), pngOf("B"))), 2), "B");
    // Text that is no PNG, a picture of 3 by 2 where 4 by 3 halves to 2 by 2, and a PNG cut off
    // just after its header. Each must fall back to halving the red pixels, and leave no error
    // behind.
    for (const std::string& unfit : {"no picture"s, pngOf("GGG/GGG"), pngOf("GG/GG").substr(0, 40)}) {
        EXPECT_EQ(read(withHalf(red, unfit), 1), "RR/RR") << unfit.size();
    }
    EXPECT_EQ(error, "");
}

TEST_F(Rendering, PlacesFlipsCropsAndTints) {
    struct Case {
        Transform place;
        PictureStyle style;
        const char* expected;
    };
    const TextureRef texture = picture("RG/BW");
    // A place maps x to a * x + c * y + tx and y to b * x + d * y + ty. The fifth case thus turns
    // a point into (y, 2 - x), a quarter turn clockwise. A crop is in fractions counted from the
    // bottom left, applies after the flip, and leaves its part where it was in the picture.
    // Tinting multiplies, so red keeps red and white but blackens green and blue.
    for (const auto& [place, style, expected] : {
             Case{.expected = "RG/BW"},
             Case{.style = {.flipX = true}, .expected = "GR/WB"},
             Case{.style = {.flipY = true}, .expected = "BW/RG"},
             Case{.place = {.a = -1, .tx = 2}, .expected = "GR/WB"},
             Case{.place = {.a = 0, .b = -1, .c = 1, .d = 0, .ty = 2}, .expected = "BR/WG"},
             Case{.place = {.tx = -1, .ty = 1}, .expected = "W./.."},
             Case{.place = {.a = 0}, .expected = "../.."},
             Case{.style = {.crop = {0.5F, 0, 0.5F, 0.5F}}, .expected = "../.W"},
             Case{.style = {.flipX = true, .crop = {0, 0, 0.5F, 1}}, .expected = "G./W."},
             Case{.style = {.color = red}, .expected = "R./.R"},
         }) {
        EXPECT_EQ(show(texture, place, style), expected);
    }
}

TEST_F(Rendering, BlendsOverWhatIsBehind) {
    const TextureRef blue = picture("B");
    const TextureRef solid = picture("R");
    const TextureRef sheer = picture("r");
    const auto overBlue = [&](const Renderer::Paint& paint) {
        return lettersOf(frame({2, 1}, [&](Canvas& canvas) {
            canvas.drawPicture(*blue, {.a = 2}, {});
            paint(canvas);
        }));
    };
    // The sheer red is already multiplied by its alpha, so it is added as it is to the 127 of blue
    // that shows through. Solid red tinted with an alpha of 128 must come to the same.
    EXPECT_EQ(overBlue([&](Canvas& canvas) { canvas.drawPicture(*sheer, {.a = 2}, {}); }), "pp");
    EXPECT_EQ(overBlue([&](Canvas& canvas) { canvas.drawPicture(*solid, {.a = 2}, {.color = {.a = 128}}); }),
              "pp");
    EXPECT_EQ(overBlue([&](Canvas& canvas) { canvas.drawPicture(*solid, {}, {}); }), "RB");
    EXPECT_EQ(overBlue([&](Canvas& canvas) { canvas.drawPicture(*solid, {.a = 2}, {}); }), "RR");
    // Added in full, red and blue give magenta; the second quad blends normally. Both use the same
    // texture, so a change of blend alone must not be lost between them.
    EXPECT_EQ(overBlue([&](Canvas& canvas) {
                  canvas.drawQuad(*solid, quadOver({0, 0, 1, 1}, white, Blend::Additive));
                  canvas.drawQuad(*solid, quadOver({1, 0, 1, 1}, {.a = 128}));
              }),
              "Mp");
}

TEST_F(Rendering, BatchingKeepsTheOrderOfWhatOverlaps) {
    const TextureRef reds = picture("RR");
    const TextureRef greens = picture("GG");
    const Bitmap result = frame({10, 1}, [&](Canvas& canvas) {
        canvas.drawPicture(*reds, {.tx = 3}, {});
        canvas.drawPicture(*greens, {.tx = 0}, {});
        canvas.drawPicture(*greens, {.tx = 7}, {});
        canvas.drawPicture(*reds, {.tx = 8}, {});
        canvas.drawPicture(*greens, {.tx = 2}, {});
    });
    // Pixel 3 must be green, from the last picture, and pixel 8 red, from the one before it.
    // Drawing all reds first would get pixel 8 wrong, and all greens first pixel 3.
    EXPECT_EQ(lettersOf(result), "GGGGR..GRR");
}

// With a haze too faint to see there is nothing to trim, which shows what the picture should look like.
TEST_F(Rendering, TrimmingClearPartsLosesNothing) {
    Bitmap specks({101, 99});
    Bitmap hazy(specks.size);
    // An alpha of 1 is not fully clear, yet it stays within the tolerance of alike.
    std::ranges::fill(hazy.pixels, Pixel{.a = 1});
    // The sizes serve as x and y here. The same white specks go into both bitmaps, so the haze is
    // their one difference.
    for (const auto [x, y] : {PixelSize{3, 5}, {31, 31}, {64, 32}, {100, 70}, {63, 95}, {40, 64}}) {
        specks.row(y)[x] = hazy.row(y)[x] = palette.at('W');
    }
    const auto texture = std::make_shared<Texture>(specks.size, 1.0F, [&] { return specks; });
    const auto untrimmed = std::make_shared<Texture>(hazy.size, 1.0F, [&] { return hazy; });
    for (const float scale : {2.5F, 1.0F, 0.4F}) {
        // The shift by a fraction puts the picture's edges between pixels, where filtering spreads
        // a speck over its neighbours. At the largest scale it reaches 101 * 2.5 + 0.3 = 252.8,
        // still inside the frame.
        const Transform place{.a = scale, .d = scale, .tx = 0.3F, .ty = 0.3F};
        const Bitmap trimmed =
            frame(largest, [&](Canvas& canvas) { canvas.drawPicture(*texture, place, {}); });
        const Bitmap whole =
            frame(largest, [&](Canvas& canvas) { canvas.drawPicture(*untrimmed, place, {}); });
        const Bitmap asQuad = frame(largest, [&](Canvas& canvas) {
            canvas.drawQuad(*texture, quadOver(place.apply({0, 0, 101, 99})));
        });
        // Two empty frames would be equal as well, so this makes sure that something was drawn.
        EXPECT_TRUE(std::ranges::any_of(whole.pixels, [](Pixel pixel) { return pixel.r > 10; })) << scale;
        EXPECT_TRUE(std::ranges::equal(trimmed.pixels, whole.pixels, alike)) << scale;
        EXPECT_TRUE(std::ranges::equal(asQuad.pixels, whole.pixels, alike)) << scale;
    }
}

// A quad is always blended whole.
TEST_F(Rendering, AnOpaqueBandJoinsTheRestOfItsPictureWithoutASeam) {
    const TextureRef behind = picture("B");
    // Four opaque rows lie between two that are partly clear. With the second tint no part of the
    // picture is opaque any more.
    const TextureRef banded = picture("r /RG/GR/RG/GR/ r");
    for (const Color color : {white, Color{.a = 128}}) {
        const auto overBlue = [&](const Renderer::Paint& paint) {
            return frame(largest,
                         [&](Canvas& canvas) {
                             canvas.drawPicture(*behind, {.a = 256, .d = 256}, {});
                             paint(canvas);
                         })
                .pixels;
        };
        // Each row is 32 pixels high and starts a quarter past a pixel's edge, so the opaque band
        // begins at 42.25, inside a pixel. A gap or a double blend where the parts meet would
        // differ from the quad.
        const Transform place{.a = 128, .d = 32, .ty = 10.25F};
        EXPECT_TRUE(std::ranges::equal(
            overBlue([&](Canvas& canvas) { canvas.drawPicture(*banded, place, {.color = color}); }),
            overBlue([&](Canvas& canvas) {
                canvas.drawQuad(*banded, quadOver(place.apply({0, 0, 2, 6}), color));
            }),
            alike));
    }
}

TEST_F(Rendering, AShrunkenPictureAveragesAllItsPixels) {
    // Each half of the 16 pixels holds four white and four black. At an eighth of the size each
    // becomes one pixel, which must be the middle grey. A look at the middle of each half alone
    // would find black and then white.
    const TextureRef stripes = picture("WW....WW..WWWW..");
    EXPECT_EQ(show(stripes), "../WW");
    // The strip is an eighth of a pixel high, so it is moved to run from 0.45 to 0.575, across the
    // pixel's centre. Elsewhere it could miss the centre and draw nothing.
    EXPECT_EQ(show(stripes, {.a = 0.125F, .d = 0.125F, .ty = 0.45F}), "../gg");
    const Quad quad = quadOver({0, 0.45F, 2, 0.125F});
    EXPECT_EQ(lettersOf(frame({2, 1}, [&](Canvas& canvas) { canvas.drawQuad(*stripes, quad); })), "gg");
}

TEST_F(Rendering, DensitySetsTheSizeInUnits) {
    pack.write("sharp.png", withDensity(pngOf("RRGG/RRGG"), '2'));
    const TextureRef texture = textures.get("sharp.png");
    // Four by two pixels at a density of 2 measure two by one units.
    EXPECT_EQ(measure(*texture), (Size{2, 1}));
    EXPECT_EQ(show(texture), "../RG");
}

TEST_F(Rendering, LiveTexturesOutlastAPurgeAndALostContext) {
    const TextureRef held = picture("RG/BW");
    // The test keeps no reference to this picture, so the purge must let it go while the held one
    // stays.
    EXPECT_EQ(show(picture("BB/BB")), "BB/BB");
    EXPECT_EQ(show(held), "RG/BW");
    textures.purge();
    EXPECT_EQ(textures.liveCount(), 1U);

    // The old context goes before the new one is made, and the renderer is told before it draws
    // again. The held texture must then be uploaded anew, for nothing of the old context remains.
    context.reset();
    context = pasture::GlContext::create(largest);
    renderer.contextLost();
    EXPECT_EQ(show(held), "RG/BW");
}

TEST_F(Rendering, LargePicturesMakeWayForEachOtherButNeverWhileInView) {
    constexpr PixelSize size{2048, 2048};
    std::array<int, 2> loads{};
    const auto large = [&](char letter, int& count) {
        // The function counts its calls, so loads shows how often each texture's pixels were asked
        // for.
        return std::make_shared<Texture>(size, 1.0F, [&count, size, letter] {
            ++count;
            Bitmap bitmap(size);
            std::ranges::fill(bitmap.pixels, palette.at(letter));
            return bitmap;
        });
    };
    const TextureRef reds = large('R', loads[0]);
    const TextureRef greens = large('G', loads[1]);
    EXPECT_EQ(show(reds), "RR/RR");
    EXPECT_EQ(show(greens), "GG/GG");
    // Both pictures are in view in each of these frames, so neither may push the other out,
    // however often the frame is drawn.
    for (int again = 0; again < 3; ++again) {
        EXPECT_EQ(lettersOf(frame({2, 1},
                                  [&](Canvas& canvas) {
                                      canvas.drawPicture(*reds, {}, {});
                                      canvas.drawPicture(*greens, {.tx = 1}, {});
                                  })),
                  "RG");
    }
    // Red was loaded, gave way to green, and was loaded once more for the shared frame. Green
    // stayed from its first load on.
    EXPECT_THAT(loads, ElementsAre(2, 1));
}

TEST_F(Rendering, ABrokenPictureIsLoggedOnceAndDrawsNothing) {
    const std::string good = pngOf("RG/BW");
    // The cuts fall inside the header chunk and, 24 bytes from the end, inside the pixel data.
    // Bytes 16 to 23 hold width and height, so the vast picture claims 65536 by 65536 pixels.
    const std::map<std::string, std::string> files{
        {"empty.png", ""},
        {"text.png", "This is a long line of text and no picture."},
        {"cut-in-header.png", good.substr(0, 20)},
        {"cut-in-pixels.png", good.substr(0, good.size() - 24)},
        {"vast.png", std::string(good).replace(16, 8, "\0\1\0\0\0\1\0\0"s)},
        {"no-density.png", withDensity(good, '0')},
    };
    for (const auto& [name, bytes] : files) {
        pack.write(name, bytes);
        // The second attempt must not log again: one warning is expected after both.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const TextureRef texture = textures.get(name);
            // The cache may refuse a texture at once or hand out one that draws nothing. The null
            // check comes first because show dereferences it.
            EXPECT_TRUE(!texture || show(texture) == "../..") << name;
        }
        EXPECT_THAT(pack.takeWarnings(), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(Rendering, SavesAPictureWithItsAlphaAndLeavesTheScreenBound) {
    const TextureRef texture = picture("r /BW");
    const auto save = [&](const std::string& name) {
        return renderer.savePng(pack.path(name), {2, 2}, {2, 2}, Renderer::Backdrop::Clear,
                                [&](Canvas& canvas) { canvas.drawPicture(*texture, {}, {}); });
    };
    ASSERT_TRUE(save("shot.png"));
    std::string error;
    // The clear and half-clear pixels come back as they were, with no black ground blended in.
    EXPECT_EQ(lettersOf(decodePng(pack.assets.read("shot.png").value(), error).value()), "r /BW");
    EXPECT_FALSE(save("no folder/shot.png"));
    // The picture is drawn to the screen and read back from there, so it would be missing if
    // either save, even the failed one, had left another target bound.
    EXPECT_EQ(show(picture("GG/GG")), "GG/GG");
}

} // namespace
} // namespace engine
