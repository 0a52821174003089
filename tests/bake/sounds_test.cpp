// Spoken lines, recipes and the sing-along's song, as the game's decoder hears them.
#include "engine/audio/mp3_decoder.h"
#include "game/rhyme/lyric_windows.h"
#include "tests/bake/workshop.h"
#include "tools/bake/sound/song.h"

#include <numeric>

namespace bake::sound {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Clip decode(std::string mp3) {
    const auto decoder = engine::Mp3Decoder::open(std::move(mp3));
    std::vector<std::int16_t> samples(samplesIn(10));
    samples.resize(decoder ? decoder->read(samples) : 0);
    Clip clip(samples.begin(), samples.end());
    amplify(clip, 1.0 / 32768);
    return clip;
}

// The pitch, from 200 to 390 Hz, at which a twentieth of a second best repeats.
double pitchAt(const Clip& clip, double time) {
    const auto first = clip.begin() + samplesIn(time);
    const auto likeness = [&](int lag) {
        return std::inner_product(first, first + samplesIn(0.05), first + lag, 0.0);
    };
    int best = sampleRate / 390;
    for (int lag = best; lag < sampleRate / 200; ++lag) {
        best = likeness(lag) > likeness(best) ? lag : best;
    }
    return static_cast<double>(sampleRate) / best;
}

TEST(Sounds, ALineTooLongForItsCutStopsTheBakeAndIsNotShipped) {
    const Workshop shop;
    shop.write("lines.voices", R"("IT;S \"FINE\" .mp3" "Say \"well done\"!" cut=2
                                  "LONG.mp3" "This is far too much to say in a second." cut=1)");

    EXPECT_THAT(
        shop.bake("sounds").errors,
        ElementsAre(AllOf(HasSubstr("lines.voices"), HasSubstr("LONG.mp3"), HasSubstr("cut at 1 s"))));
    EXPECT_FALSE(shop.has("LONG.mp3"));
    const Clip spoken = decode(shop.read("IT;S \"FINE\" .mp3"));
    ASSERT_GT(secondsOf(spoken), 0.5);
    EXPECT_GT(peakOf(std::span(spoken).first(samplesIn(0.08))), 0.01) << "silence before the first word";
    EXPECT_LT(peakOf(spoken), 0.95);
}

TEST(Sounds, ABrokenRecipeNamesItsFileAndTheReason) {
    const struct {
        std::string layer;
        std::string reason;
    } cases[] = {
        {"", "no layers"},
        {"honk for=1", "unknown layer honk"},
        {"tone for=1", "needs for= and pitch="},
        {"tone for=1 pitch=440 vowels=a", "unknown option vowels"},
        {"tone for=1 pitch=440 speed=0", "speed takes numbers from"},
        {"tone for=1 pitch=440 shape=0", "silent"},
        {"throat for=1 pitch=100 vowels=ax", "unknown vowel"},
        {"use", "needs a recipe"},
        {"use moo", "no recipe is called moo"},
        {"use a.mp3", "uses itself"},
        {"score gone.abc", "gone.abc"},
        {"notes \"c [e\"", "in the score"},
        {"sing \"C D\" words=banana", "3 syllables for 2 notes"},
        {"singer", "needs a sheet"},
        {"tone for=1 pitch=440\na.mp3\n  use b", "is also in"},
    };
    for (const auto& [layer, reason] : cases) {
        const Workshop shop;
        shop.write("farm.sounds", "a.mp3\n  " + layer);
        EXPECT_THAT(shop.bake("sounds").errors,
                    ElementsAre(AllOf(HasSubstr("farm.sounds"), HasSubstr(reason))))
            << layer;
    }
}

TEST(Sounds, ALoopKeepsItsLengthThroughTheEncoderAndRingsOnIntoItsStart) {
    const Workshop shop;
    shop.write("loop.sounds", "hum.mp3 loop=.77\n  tone at=.5 for=.5 pitch=210");
    ASSERT_THAT(shop.bake("sounds").errors, IsEmpty());

    const Clip loop = decode(shop.read("hum.mp3"));
    ASSERT_EQ(loop.size(), samplesIn(0.77));
    EXPECT_GT(rmsOf(std::span(loop).first(samplesIn(0.01))), peakOf(loop) / 2);
    EXPECT_NEAR(loop.front(), loop.back(), peakOf(loop) / 8);
}

TEST(Sounds, EditingAPartRebakesOnlyItsUsersAndUndoingItGivesTheSameBytes) {
    const Workshop shop;
    const std::string part = "hiss\n  noise for=.2 pitch=900";
    shop.write("parts.sounds", part);
    shop.write("uses.sounds",
               "a.mp3 room=20\n  use hiss times=3 every=.1 scatter=1\nb.mp3\n  tone for=.1 pitch=500");
    ASSERT_THAT(shop.bake("sounds").errors, IsEmpty());
    const std::string before = shop.read("a.mp3");

    shop.write("parts.sounds", part + " focus=5");
    EXPECT_THAT(shop.bake("sounds").baked, ElementsAre("a.mp3"));
    shop.write("parts.sounds", part);
    EXPECT_THAT(shop.bake("sounds").baked, ElementsAre("a.mp3"));
    EXPECT_TRUE(shop.read("a.mp3") == before);
}

TEST(Song, TheSingerIsOnTimeAndInTune) {
    const Result<Clip> sung = sing({{"had a farm", parseMelody("C2 E2 A,4")->timed(1, 0.2)}});
    ASSERT_TRUE(sung) << sung.error();

    EXPECT_LT(peakOf(std::span(*sung).first(samplesIn(0.9))), 1e-4);
    EXPECT_NEAR(secondsOf(*sung), 2.6, 0.06);
    EXPECT_NEAR(pitchAt(*sung, 1.1), 261.6, 5);
    EXPECT_NEAR(pitchAt(*sung, 1.5), 329.6, 6);
    EXPECT_NEAR(pitchAt(*sung, 2.0), 220, 4);
}

TEST(Song, EveryLyricIsSungOnceAsItsWindowOpens) {
    const Result<std::string> sheet = readFile(PASTURE_CONTENT "/sound/music/sing_along.abc");
    ASSERT_TRUE(sheet) << sheet.error();
    const Result<Song> song = arrangeSong(*sheet);
    ASSERT_TRUE(song) << song.error();

    std::vector<const pasture::LyricWindow*> unsung;
    for (const pasture::LyricWindow& window : pasture::lyricWindows) {
        if (!window.key.empty()) {
            unsung.push_back(&window);
        }
    }
    for (const SungLine& line : song->lines) {
        const double onset = line.notes.front().start;
        SCOPED_TRACE(line.words + " at " + std::to_string(onset));
        const pasture::LyricWindow* shown = pasture::lyricWindowAt(onset + 0.5);
        ASSERT_EQ(std::erase(unsung, shown), 1U);
        EXPECT_EQ(std::tolower(line.words.front()), std::tolower(shown->key.front()));
        EXPECT_EQ(line.words.find("moo") == std::string::npos, shown->key.find("moo") == std::string::npos);
        // An overlapped window opens only when the refrain before it closes.
        const pasture::LyricWindow* before = pasture::lyricWindowAt(shown->start + 0.001);
        EXPECT_NEAR(onset, before == shown ? shown->start : before->end, 0.32);
    }
    EXPECT_THAT(unsung, IsEmpty());
}

} // namespace
} // namespace bake::sound
