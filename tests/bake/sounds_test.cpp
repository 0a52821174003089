// Spoken lines, recipes and the sing-along's song, as the game's decoder hears them.
#include "engine/audio/mp3_decoder.h"
#include "game/rhyme/lyric_windows.h"
#include "tests/bake/workshop.h"
#include "tools/bake/sound/song.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace bake::sound {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Bakes speech, sound recipes and songs, decodes the MP3s with the engine and measures length,
// loudness and pitch. The first tests use small sources in a Workshop; the last two check the real
// song against the lyric windows of the game. For these, envelopeOf turns a clip into loudness
// levels a hundredth of a second apart, and loudestIn and lagOf work on such levels, so their
// indices are times divided by envelopeStep.
Clip decode(std::string mp3, double longest = 10) {
    const auto decoder = engine::Mp3Decoder::open(std::move(mp3));
    std::vector<std::int16_t> samples(samplesIn(longest));
    // Cuts the buffer to what was really read. Data that the decoder cannot open gives an empty
    // clip, and a sound longer than `longest` is cut off there.
    samples.resize(decoder ? decoder->read(samples) : 0);
    Clip clip(samples.begin(), samples.end());
    // Brings 16-bit samples into the range from -1 to 1, which the limits in the tests assume.
    amplify(clip, 1.0 / 32768);
    return clip;
}

// The pitch, from 200 to 390 Hz, at which a twentieth of a second best repeats.
double pitchAt(const Clip& clip, double time) {
    // The clip must go on for at least 0.055 seconds after `time`: the stretch itself and the
    // longest lag.
    const auto first = clip.begin() + samplesIn(time);
    const auto likeness = [&](int lag) {
        return std::inner_product(first, first + samplesIn(0.05), first + lag, 0.0);
    };
    // The range is less than an octave, so two periods of a note never fit in it and cannot be
    // taken for one.
    int best = sampleRate / 390;
    for (int lag = best; lag < sampleRate / 200; ++lag) {
        best = likeness(lag) > likeness(best) ? lag : best;
    }
    return static_cast<double>(sampleRate) / best;
}

TEST(Sounds, ALineTooLongForItsCutStopsTheBakeAndIsNotShipped) {
    const Workshop shop;
    // The first name holds a semicolon, quotes and a space, which must survive both the manifest
    // and the way to the speech program.
    shop.write("lines.voices", R"("IT;S \"FINE\" .mp3" "Say \"well done\"!" cut=2
                                  "LONG.mp3" "This is far too much to say in a second." cut=1)");

    EXPECT_THAT(
        shop.bake("sounds").errors,
        ElementsAre(AllOf(HasSubstr("lines.voices"), HasSubstr("LONG.mp3"), HasSubstr("cut at 1 s"))));
    EXPECT_FALSE(shop.has("LONG.mp3"));
    const Clip spoken = decode(shop.read("IT;S \"FINE\" .mp3"));
    ASSERT_GT(secondsOf(spoken), 0.5);
    EXPECT_GT(peakOf(std::span(spoken).first(samplesIn(0.08))), 0.01) << "silence before the first word";
    // Leaves some room below full scale, so that the line is not clipped.
    EXPECT_LT(peakOf(spoken), 0.95);
}

TEST(Sounds, ABrokenRecipeNamesItsFileAndTheReason) {
    // Each layer is put under the heading a.mp3, which is why "use a.mp3" uses itself. The word
    // banana has three syllables, one more than the two notes can carry. The last case ends the
    // first recipe and starts a second of the same name.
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
    // The tone runs from 0.5 to 1.0 seconds, so its last 0.23 seconds pass the end of the loop and
    // must be heard at its start.
    shop.write("loop.sounds", "hum.mp3 loop=.77\n  tone at=.5 for=.5 pitch=210");
    ASSERT_THAT(shop.bake("sounds").errors, IsEmpty());

    const Clip loop = decode(shop.read("hum.mp3"));
    // MP3 data comes in whole frames and with padding, so the exact length shows that both are
    // trimmed. A few samples more would be heard as a gap at each turn.
    ASSERT_EQ(loop.size(), samplesIn(0.77));
    // A steady sine has an rms of about 0.7 of its peak, so half the peak means that the tone is
    // already sounding in the first hundredth of a second.
    EXPECT_GT(rmsOf(std::span(loop).first(samplesIn(0.01))), peakOf(loop) / 2);
    EXPECT_NEAR(loop.front(), loop.back(), peakOf(loop) / 8);
}

TEST(Sounds, EditingAPartRebakesOnlyItsUsersAndUndoingItGivesTheSameBytes) {
    const Workshop shop;
    const std::string part = "hiss\n  noise for=.2 pitch=900";
    shop.write("parts.sounds", part);
    // The part lives in another file, so a.mp3 has to depend on what it uses and not just on its
    // own source. The scatter must come out the same in each bake, or the bytes would differ at
    // the end.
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
    // Starts at 1 second with 0.2 seconds to the unit: C lasts until 1.4, E until 1.8 and the low
    // A until 2.6. The pitches below are taken inside each note, away from the changes.
    const Result<Clip> sung = sing({{"had a farm", parseMelody("C2 E2 A,4")->timed(1, 0.2)}});
    ASSERT_TRUE(sung) << sung.error();

    EXPECT_LT(peakOf(std::span(*sung).first(samplesIn(0.9))), 1e-4);
    EXPECT_NEAR(secondsOf(*sung), 2.6, 0.06);
    EXPECT_NEAR(pitchAt(*sung, 1.1), 261.6, 5);
    EXPECT_NEAR(pitchAt(*sung, 1.5), 329.6, 6);
    EXPECT_NEAR(pitchAt(*sung, 2.0), 220, 4);
}

// When the sing-along first shows a line: at the start of its window, or when an earlier one that overlaps it
// closes.
struct Opening {
    const pasture::LyricWindow* window = nullptr;
    double at = 0;
    // True if this window starts before the one ahead of it has ended, in which case `at` is that
    // end and not its own start.
    bool overlapsTheOneBefore = false;
};

std::vector<Opening> openingsOfTheSungLines() {
    std::vector<const pasture::LyricWindow*> windows;
    for (const pasture::LyricWindow& window : pasture::lyricWindows) {
        windows.push_back(&window);
    }
    std::ranges::sort(windows, {}, &pasture::LyricWindow::start);
    std::vector<Opening> openings;
    double lastEnd = 0;
    for (const pasture::LyricWindow* window : windows) {
        // A window without a key is a break. It gives no opening but still moves lastEnd. With
        // windows from 10 to 14 and from 13 to 17, the second opens at 14 and counts as
        // overlapping.
        if (!window->key.empty()) {
            openings.push_back({window, std::max(window->start, lastEnd), window->start < lastEnd});
        }
        lastEnd = window->end;
    }
    return openings;
}

// Decibels for each hundredth of a second.
constexpr double envelopeStep = 0.01;
std::vector<double> envelopeOf(const Clip& clip) {
    std::vector<double> levels;
    // A last piece shorter than a full step is dropped.
    for (std::size_t at = 0; at + samplesIn(envelopeStep) <= clip.size(); at += samplesIn(envelopeStep)) {
        // The tiny addend keeps the logarithm finite: pure silence gives -180 decibels.
        levels.push_back(20 * std::log10(rmsOf(std::span(clip).subspan(at, samplesIn(envelopeStep))) + 1e-9));
    }
    return levels;
}

double loudestIn(const std::vector<double>& levels, double from, double to) {
    // Rounds to the nearest step, since a division such as 0.29 / 0.01 may fall just short of a
    // whole number. The end is left out, and the range must not be empty or run past the levels.
    const auto first = levels.begin() + std::lround(from / envelopeStep);
    return *std::max_element(first, levels.begin() + std::lround(to / envelopeStep));
}

// The hundredths by which `heard` lags behind `expected`, found where their loudness lines up best.
long lagOf(const std::vector<double>& expected, const std::vector<double>& heard, long most) {
    const auto likeness = [&](long lag) {
        double sum = 0;
        // Keeping `most` steps clear at both ends lets heard[i + lag] stay in range for each lag,
        // and each sum has the same number of terms.
        for (long i = most; i + most < std::ssize(expected) && i + most < std::ssize(heard); ++i) {
            sum += fromDecibels(expected[i]) * fromDecibels(heard[i + lag]);
        }
        return sum;
    };
    long best = -most;
    for (long lag = -most; lag <= most; ++lag) {
        best = likeness(lag) > likeness(best) ? lag : best;
    }
    return best;
}

TEST(Song, OutlastsTheFilmAndFallsSilentBeforeTheSceneLeaves) {
    const Result<std::string> baked = readFile(PASTURE_ASSETS "/old quorvel.mp3");
    ASSERT_TRUE(baked) << baked.error();
    // The limit has to exceed the song's 154 seconds, as the default of 10 would cut it.
    const Clip song = decode(*baked, 200);
    EXPECT_NEAR(secondsOf(song), 154, 0.01);
    const std::vector<double> levels = envelopeOf(song);
    EXPECT_GT(loudestIn(levels, 150, 151), -30);
    EXPECT_LT(loudestIn(levels, pasture::songEndPosition - 0.01, 153.9), -60);
}

// The singer of the pack's own recipe is baked alone and decoded as the game hears her. Each line is also
// sung by itself, which shows where its first sound begins.
TEST(Song, EveryLyricIsHeardAsItsWindowOpensAndNobodySingsInTheBreaks) {
    const Result<std::string> sheet = readFile(PASTURE_CONTENT "/sound/music/sing_along.abc");
    const Result<std::string> recipes = readFile(PASTURE_CONTENT "/sound/music/music.sounds");
    ASSERT_TRUE(sheet && recipes);
    const std::size_t heading = recipes->find("\"old quorvel.mp3\"");
    ASSERT_NE(heading, std::string::npos);
    const Workshop shop;
    shop.write("sing_along.abc", *sheet);
    // Takes only the heading line of the real recipe, with its options, and puts the singer under
    // it as the sole layer.
    shop.write("song.sounds",
               recipes->substr(heading, recipes->find('\n', heading) - heading) + "\n  singer");
    ASSERT_THAT(shop.bake("sounds").errors, IsEmpty());
    const std::vector<double> heard = envelopeOf(decode(shop.read("old quorvel.mp3"), 200));

    const Result<Song> song = arrangeSong(*sheet);
    ASSERT_TRUE(song) << song.error();
    const std::vector<Opening> openings = openingsOfTheSungLines();
    // From here on, line i of the song belongs to opening i.
    ASSERT_EQ(song->lines.size(), openings.size());
    // Every other line, so that each begins out of silence.
    std::array<std::vector<SungLine>, 2> halves;
    for (std::size_t i = 0; i < openings.size(); ++i) {
        halves[i % 2].push_back(song->lines[i]);
    }
    std::array<std::vector<double>, 2> sungByHalf;
    Clip lines;
    for (std::size_t half = 0; half < 2; ++half) {
        const Result<Clip> sung = sing(halves[half]);
        ASSERT_TRUE(sung) << sung.error();
        sungByHalf[half] = envelopeOf(*sung);
        // Both halves are timed from the start of the song, so they are added without a shift and
        // give all the lines together.
        mixInto(lines, *sung, 0, 1);
    }
    for (std::size_t i = 0; i < openings.size(); ++i) {
        const SungLine& line = song->lines[i];
        const Opening& opening = openings[i];
        SCOPED_TRACE(line.words + " for the window at " + std::to_string(opening.at));
        // The sung words need not match the key exactly. The same first letter, and a "moo" in
        // both or in neither, are enough to notice lines that have slipped by one.
        EXPECT_EQ(std::tolower(line.words.front()), std::tolower(opening.window->key.front()));
        EXPECT_EQ(line.words.find("moo") == std::string::npos,
                  opening.window->key.find("moo") == std::string::npos);

        const std::vector<double>& levels = sungByHalf[i % 2];
        const double loudest = *std::ranges::max_element(levels);
        // The first sound is the first step within 40 decibels of the loudest. The search starts
        // half a second early, when the line before it in the same half must have died away.
        const auto first = std::find_if(levels.begin() + std::lround((opening.at - 0.5) / envelopeStep),
                                        levels.end(), [&](double level) { return level > loudest - 40; });
        const double onset = static_cast<double>(first - levels.begin()) * envelopeStep;
        // Lines may come in a little early or late to keep the beat steady, but one that overlaps the window
        // before it waits until that window closes, as its words are not shown before.
        EXPECT_GT(onset, opening.at - (opening.overlapsTheOneBefore ? 0.01 : 0.25));
        // A window that opens at 20 seconds thus takes an onset from about 19.75 to 20.35, or from
        // about 19.99 if it overlaps.
        EXPECT_LT(onset, opening.at + 0.35);
    }
    // Neither the mixer nor the encoder has moved her.
    EXPECT_EQ(lagOf(envelopeOf(lines), heard, 20), 0);

    const double loudest = *std::ranges::max_element(heard);
    EXPECT_LT(loudestIn(heard, 0, openings.front().at - 0.3), loudest - 50) << "in the introduction";
    for (const pasture::LyricWindow& window : pasture::lyricWindows) {
        if (window.key.empty()) {
            // The margins let the line before ring out and the next one come in up to a quarter of
            // a second early.
            EXPECT_LT(loudestIn(heard, window.start + 0.5, window.end - 0.3), loudest - 50)
                << "in the break at " << window.start;
        }
    }
}

} // namespace
} // namespace bake::sound
