// Emitters, translations and fonts, read back with the engine's own loaders.
#include "engine/io/assets.h"
#include "engine/io/property_list.h"
#include "engine/particles/definition.h"
#include "engine/text/typefaces.h"
#include "tests/bake/workshop.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Bakes particle and text sources into a pack, then checks what the engine's own loaders make of
// the result. A test writes its sources into a Workshop, bakes them and opens the pack through
// engine::Assets, so writer and reader are tested together. The last test bakes faulty sources
// instead and looks at the errors.
TEST(BakedParticles, MeanToTheEngineWhatTheirSourceSays) {
    const Workshop workshop;
    // An emitter may only name an image that the pack makes, so the dot has to be baked along with
    // it.
    workshop.write("a.pictures", "dot.png - size=1x1");
    workshop.write("a.particles", "burst.plist dot.png glow follow for=.25 rate=20 life=1.5~.5 size=8~2 "
                                  "end-size=3 gravity=1,-2 spread=3,4 swirl=5~6 colour=#ff000033~#00ff0000\n"
                                  "plain.plist dot.png rate=1 life=1 size=1");
    ASSERT_THAT(workshop.bake().errors, IsEmpty());
    engine::Assets assets(workshop.pack);
    engine::ParticleLibrary library(assets);

    const engine::ParticleDefinition& burst = library.get("burst.plist");
    EXPECT_EQ(burst.image, "dot.png");
    // The count follows from rate times life: 20 a second for 1.5 seconds is 30. The number after
    // a ~ is the variance.
    EXPECT_EQ(burst.count, 30);
    EXPECT_TRUE(burst.additive);
    EXPECT_TRUE(burst.followsEmitter);
    EXPECT_THAT(
        (std::vector{burst.duration, burst.lifespan.variance, burst.startSize.value, burst.endSize.value,
                     burst.gravity.y, burst.positionVariance.x, burst.tangentialAcceleration.variance}),
        ElementsAre(0.25F, 0.5F, 8, 3, -2, 3, 6));
    // With no end colour in the source, the end takes the start's colour. Its alpha is 0x33, which
    // is 51 of 255 or 0.2.
    EXPECT_THAT((std::vector{burst.endColor.value.r, burst.endColor.value.b, burst.endColor.value.a,
                             burst.startColor.variance.g}),
                ElementsAre(1, 0, 0.2F, 1));

    const engine::ParticleDefinition& plain = library.get("plain.plist");
    // Without for= the emitter never stops, and without end-size= a particle keeps its size. Both
    // are marked by special values, not by zero.
    EXPECT_EQ(plain.duration, engine::ParticleDefinition::endless);
    EXPECT_EQ(plain.endSize.value, engine::ParticleDefinition::sameAsStart);
    EXPECT_FALSE(plain.additive);
    EXPECT_FALSE(plain.followsEmitter);
}

TEST(BakedTexts, StandAtTheirLanguageIdWithFontsThatHaveTheirLetters) {
    const Workshop workshop;
    // A key without a translation is its own English text. The & checks that the property list
    // escapes it and gets it back.
    workshop.write("text/english.texts", "language=13\n\"Hay & oats\"");
    workshop.write("text/chinese.texts", "language=54\n\"Hay & oats\" 干草");
    ASSERT_THAT(workshop.bake().errors, IsEmpty());
    engine::Assets assets(workshop.pack);

    const std::optional<engine::Property> table = engine::loadPropertyList(assets, "MultiLanguage.plist");
    ASSERT_TRUE(table && table->find("Hay & oats"));
    const std::vector<engine::Property>& texts = table->find("Hay & oats")->items;
    // The ids run from 0 to 54, so each key has 55 texts. Language 0 has no source here and falls
    // back to the English.
    ASSERT_EQ(texts.size(), 55U);
    EXPECT_EQ(texts[54].text, "干草");
    EXPECT_EQ(texts[0].text, "Hay & oats");

    engine::Typefaces typefaces(assets);
    EXPECT_NE(typefaces.open("comicbd01.ttf"), nullptr);
    // One letter each of Cyrillic, Arabic, Devanagari, Chinese, Japanese and Korean. The texts
    // above use only Latin and Chinese, so the fonts must not depend on them.
    for (const char32_t letter : std::u32string_view(U"Жجक草の농")) {
        EXPECT_NE(typefaces.fallbackFor(letter), nullptr) << static_cast<int>(letter);
    }
}

TEST(EmittersAndTexts, AMistakeIsReportedWithItsLine) {
    const struct {
        std::string file;
        std::string text;
        std::string reason;
    } cases[]{
        {"a.particles", "\na.plist spot.png rate=1 life=1 size=1", "does not make \"spot.png\""},
        {"a.particles", "\na.plist dot.png rate=1 life=1 size=1 sped=3", "\"sped\""},
        {"a.particles", "\na.plist dot.png rate=1 size=1", "life"},
        {"a.particles", "\na.plist dot.png rate=1 life=1 size=1 gravity=3", "gravity"},
        {"a.particles", "\na.plist dot.png rate=1 life=1 size=1 colour=#ff00zzff", "colour"},
        {"a.texts", "language=19\nLaoding Chargement", "English has no \"Laoding\""},
        {"a.texts", "language=19\nLoading", "expected a key"},
        {"a.texts", "\nlanguage=55", "below 55"},
        {"a.texts", "\nLoading Chargement", "must come first"},
    };
    for (const auto& [file, text, reason] : cases) {
        const Workshop workshop;
        workshop.write("a.pictures", "dot.png - size=1x1");
        workshop.write(file, text);
        EXPECT_THAT(workshop.bake().errors, ElementsAre(AllOf(HasSubstr(file + ":2: "), HasSubstr(reason))));
    }
}

} // namespace
} // namespace bake
