// Pictures from sheets and manifests, read back with the engine's own loader.
#include "engine/render/png.h"
#include "tests/bake/workshop.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Bakes small pictures from SVG sheets and manifest lines, decodes them with the engine and checks
// pixels, errors and which files were baked. The fixture writes two sheets for each test, which
// then writes its manifests, calls bake() and reads the pack. The sheets hold what the tests need
// to trip over: an id "paint" in both files, a doubled id, a broken reference, a missing file and
// an empty picture.
struct Pictures : testing::Test, Workshop {
    Pictures() {
        writeSheet("kit/paints.svg", R"svg(
            <linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
            <g id="block"><rect id="face" width="1" height="1" fill="url(#paint)"/></g>
            <use id="lost" href="#nowhere"/>)svg");
        writeSheet("props/toys.svg", R"svg(
            <linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient>
            <svg id="dot" x="50" y="9" width="4" height="1" viewBox="10 0 4 1">
              <rect id="spot" x="10" width="1" height="1" fill="#ff0000"/>
              <rect x="13" width="1" height="1" fill="#00ff00"/>
            </svg>
            <svg id="borrower" x="60" width="2" height="1">
              <use id="guest" href="../kit/paints.svg#block"/>
              <rect x="1" width="1" height="1" fill="url(#paint)"/>
            </svg>
            <svg id="enlarged" width="8" height="1"><use href="#dot" width="8" height="2"/></svg>
            <svg id="blank" width="2" height="2"/>
            <svg id="no-file" width="2" height="2"><use href="gone.svg#block"/></svg>
            <svg id="no-id" width="2" height="2"><use href="../kit/paints.svg#lost"/></svg>
            <g id="twin"/><g id="twin"/>)svg");
    }

    // The top row, a letter for each pixel's colour.
    [[nodiscard]] std::string topRow(const std::string& name) const {
        std::string error;
        const std::optional<engine::Bitmap> bitmap = engine::decodePng(read(name), error);
        std::string row;
        for (int x = 0; bitmap && x < bitmap->size.width; ++x) {
            const engine::Pixel pixel = bitmap->row(0)[x];
            // A pixel with no channel at 255 becomes a dot, so half-clear red and an empty pixel
            // look alike here.
            row += pixel.r == 255 ? 'r' : pixel.g == 255 ? 'g' : pixel.b == 255 ? 'b' : '.';
        }
        // If decoding fails the row is empty, so the failed comparison prints the decoder's
        // message.
        return row + error;
    }
};

TEST_F(Pictures, FollowTheirOptions) {
    // The viewBox of dot starts at x=10, so its rects at 10 and 13 land on pixels 0 and 3, and its
    // own x=50 y=9 must not shift it. The swap is made in one go: red to green and then green to
    // red would end as r..r.
    const std::pair<std::string, std::string> cases[]{
        {"dot", "r..g"},
        {"dot flip # a comment", "g..r"},
        {"dot size=8x1", "rr....gg"},
        {"dot spot.fill=#0000ff \\\n spot.transform=\"translate(1 0)\"", ".b.g"},
        {"dot swap=#FF0000:#00ff00,#00ff00:#ff0000", "g..r"},
        {"dot spot.fill=url(../kit/paints.svg#paint)", "b..g"},
        {"borrower", "bg"}, // both files have an id "paint"
        {"borrower face.fill=red", "rg"},
        {"enlarged", "rr....gg"},
        {"- size=3x3", "..."},
    };
    for (const auto& [line, row] : cases) {
        write("props/toys.pictures", "\"a toy .png\" " + line);
        EXPECT_THAT(bake().errors, IsEmpty()) << line;
        EXPECT_EQ(topRow("a toy .png"), row) << line;
    }
}

TEST_F(Pictures, FramesRunThroughTheirValues) {
    // Each list gives one value to each of the three frames: frame 9 is the second, so it gets
    // x=11 and blue, hence .b.g.
    write("props/toys.pictures", "f%02d.png dot frames=8..10 spot.x={10..12} spot.fill={red|blue|red}");
    EXPECT_THAT(bake().baked, ElementsAre("f08.png", "f09.png", "f10.png"));
    EXPECT_EQ(topRow("f08.png"), "r..g");
    EXPECT_EQ(topRow("f09.png"), ".b.g");
    EXPECT_EQ(topRow("f10.png"), "..rg");
}

TEST_F(Pictures, KeepTheirDensityAndTranslucency) {
    // At density .5 the 16x4 picture has 8x2 pixels. The spot covers a quarter of the width,
    // pixels 0 and 1, so pixel 0 has no blended edge.
    write("props/toys.pictures", "a.png dot size=16x4 density=.5 spot.opacity=.5");
    ASSERT_THAT(bake().errors, IsEmpty());
    std::string error;
    const std::optional<engine::PngHeader> header = engine::readPngHeader(read("a.png"), error);
    ASSERT_TRUE(header) << error;
    EXPECT_EQ(header->size, (engine::PixelSize{8, 2}));
    EXPECT_EQ(header->density, 0.5F);
    const engine::Pixel pixel = engine::decodePng(read("a.png"), error)->pixels[0];
    // Half of 255 is 127.5, so either rounding passes. Red equals alpha because the colours are
    // premultiplied.
    EXPECT_NEAR(pixel.a, 128, 1);
    EXPECT_EQ(pixel.r, pixel.a);
}

// The game decodes a large picture that it shows small from the halves that it carries.
TEST_F(Pictures, ALargeOneCarriesHalvesThatGiveThePixelsOfHalvingIt) {
    // Both sides are odd, so halving meets a last column and row without a partner, and the fade
    // brings in translucent colours.
    writeSheet("props/glow.svg", R"svg(
        <linearGradient id="fade"><stop stop-color="#f80" stop-opacity="0"/><stop offset="1" stop-color="#08f"/>
        </linearGradient>
        <svg id="glow" width="1101" height="1001">
          <rect width="1101" height="1001" fill="url(#fade)"/>
          <circle cx="550" cy="500" r="333" fill="#0f0" fill-opacity=".3"/>
        </svg>)svg");
    write("props/glow.pictures", "glow.png glow\nsmall.png glow size=512x512");
    ASSERT_THAT(bake().errors, IsEmpty());
    std::string error;
    const std::string file = read("glow.png");
    const engine::Bitmap whole = engine::decodePng(file, error).value();
    // Only two halves are stored, so the third halving has none to read, yet it must match to the
    // pixel as well.
    for (const int halvings : {1, 2, 3}) {
        EXPECT_EQ(engine::decodePng(file, error, halvings).value().pixels,
                  engine::halve(whole, halvings).pixels)
            << halvings;
    }
    const auto halves = [](const std::string& png) {
        int count = 0;
        for (auto at = png.find(engine::halfChunkType); at != std::string::npos;
             at = png.find(engine::halfChunkType, at + 1)) {
            ++count;
        }
        return count;
    };
    EXPECT_EQ(halves(file), 2); // 551 x 501 has one of its own
    EXPECT_EQ(halves(read("small.png")), 0);
}

TEST_F(Pictures, AMistakeIsReportedWithItsSourceAndTheRestIsBaked) {
    // Each line must give exactly one error. For no-id the broken reference sits in the element it
    // uses, so the message names paints.svg and not toys.svg. In the last case the first line
    // keeps good.png and the second is refused.
    const std::pair<std::string, std::string> cases[]{
        {"a.png absent", "has no id \"absent\""},
        {"a.png twin", "more than one id \"twin\""},
        {"a.png no-file", "gone.svg"},
        {"a.png no-id", "paints.svg has no id \"nowhere\""},
        {"a.png dot spot.fill=url(#nothing)", "broken reference \"#nothing\""},
        {"a.png blank", "came out empty"},
        {"a.png dot spit.fill=red", "\"spit\""},
        {"a.png dot swap=#123456:#000000", "#123456"},
        {"a.png dot flop", "unknown option \"flop\""},
        {"a.png dot size=4", "size must"},
        {"a.png dot size=99999x1", "cannot draw"},
        {"a.png -", "needs a size"},
        {"a.png dot frames=1..2", "%d"},
        {"a%d.png dot frames=1..3 spot.x={1|2}", "each of 3 frames"},
        {"../a.png dot", "not a plain file name"},
        {"good.png borrower", "already has a source"},
    };
    for (const auto& [line, reason] : cases) {
        // Without this, good.png would be up to date after the first case and missing from the
        // baked files.
        std::filesystem::remove_all(pack);
        write("props/toys.pictures", "good.png dot\n" + line);
        const Outcome outcome = bake();
        EXPECT_THAT(outcome.errors, ElementsAre(AllOf(HasSubstr("toys.pictures"), HasSubstr(reason))))
            << line;
        EXPECT_THAT(outcome.baked, ElementsAre("good.png")) << line;
    }
}

TEST_F(Pictures, OnlyThoseTouchedByAnEditAreBakedAgain) {
    write("props/toys.pictures", "dot.png dot\nborrower.png borrower");
    EXPECT_THAT(bake().baked, UnorderedElementsAre("dot.png", "borrower.png"));
    // The comment, the spacing and the order of lines change no picture, so they must not count as
    // an edit.
    write("props/toys.pictures", "# moved\nborrower.png   borrower\ndot.png dot");
    EXPECT_THAT(bake().baked, IsEmpty());

    writeSheet("kit/paints.svg", R"(<rect id="block" width="1" height="1" fill="red"/>)");
    EXPECT_THAT(bake().baked, ElementsAre("borrower.png"));
    EXPECT_EQ(topRow("borrower.png"), "rg");

    // An unchanged source is not enough to skip a picture: its file must be in the pack too.
    std::filesystem::remove(pack / "dot.png");
    EXPECT_THAT(bake().baked, ElementsAre("dot.png"));

    const Workshop elsewhere;
    // The copy lies at another path, so what the bake remembers must travel with the folder and
    // not depend on where it is.
    std::filesystem::copy(folder.path(), elsewhere.folder.path(), std::filesystem::copy_options::recursive);
    EXPECT_THAT(elsewhere.bake().baked, IsEmpty());
}

TEST_F(Pictures, GoWithTheirSourceButNotOnAPartialBakeOrASlip) {
    write("kit/paints.pictures", "probe.png - size=1x1");
    write("props/toys.pictures", "dot.png dot");
    EXPECT_THAT(bake("props/").baked, ElementsAre("dot.png"));
    EXPECT_THAT(bake("kit").baked, ElementsAre("probe.png"));
    EXPECT_THAT(bake("kitchen").errors, ElementsAre(HasSubstr("no source")));

    write("props/toys.pictures", "\n\"dot.png dot");
    EXPECT_THAT(bake().errors, ElementsAre(HasSubstr("toys.pictures:2: a quote is not closed")));
    EXPECT_TRUE(has("dot.png"));

    // This manifest can be read and no longer asks for dot.png, so a full bake removes it. A file
    // that no bake has made is left alone.
    write("props/toys.pictures", "");
    ASSERT_EQ(writeFile(pack / "not ours.png", ""), std::nullopt);
    EXPECT_THAT(bake().errors, IsEmpty());
    EXPECT_FALSE(has("dot.png"));
    EXPECT_TRUE(has("probe.png"));
    EXPECT_TRUE(has("not ours.png"));
}

} // namespace
} // namespace bake
