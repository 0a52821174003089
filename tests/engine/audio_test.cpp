// Effects, music and the song, with real MP3 files, heard through the recording device.
#include "engine/audio/audio.h"
#include "engine/audio/song_player.h"
#include "tests/engine/scratch_pack.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Plays real tones and judges them by what the recording output hands back, or by the reported
// positions where no samples are needed. makeTone writes an MP3 into the scratch pack, open builds
// the Audio on that pack, and run moves it on in ticks while its hook collects the mixed samples.
// Each run first drops the samples of the one before, so listen and longestSilence judge the
// latest stretch alone.
constexpr float tick = 1.0F / 60;
constexpr int quiet = 10;
// A sine at a quarter of the 16-bit range peaks near 8192, just above this.
constexpr int toneLevel = 8000;

class Sounds : public testing::Test {
protected:
    // A steady tone with whole waves in each second, so that it joins itself.
    void makeTone(const std::string& name, int seconds) const {
        // At 44100 samples a second, 441 waves make each wave exactly 100 samples long. The chain
        // stops at the first tool that fails, and the status tells of it.
        const std::string command = "cd '" + pack.folder + "' && sox -r 44100 -n -b 16 tone.wav synth " +
                                    std::to_string(seconds) + " sine 441 vol 0.25 && lame --quiet tone.wav " +
                                    name;
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    Audio& open(Audio::Output output) {
        // Replaces an earlier Audio, so the hook has to be set again on the new one.
        audio.emplace(pack.assets, output);
        audio->onRecorded = [this](auto mixed) { samples.insert(samples.end(), mixed.begin(), mixed.end()); };
        return *audio;
    }

    void run(float seconds) {
        samples.clear();
        // Rounding keeps a tick from being lost to float error: 0.05 s gives 3 ticks, even if the
        // division comes out just below.
        for (long left = std::lround(seconds / tick); left > 0; --left) {
            audio->advance(tick);
        }
    }

    // The loudest sample, once a change of volume has settled.
    int listen() {
        run(0.05F);
        run(0.05F);
        // The maximum needs at least one sample, so this is for the Recorded output.
        return std::ranges::max(samples);
    }

    [[nodiscard]] int longestSilence() const {
        int longest = 0;
        int current = 0;
        for (const std::int16_t sample : samples) {
            // The tone is below a twentieth of its level for only a sample or two where it crosses
            // zero, so a longer count means a gap.
            current = std::abs(sample) < toneLevel / 20 ? current + 1 : 0;
            longest = std::max(longest, current);
        }
        return longest;
    }

    // The Audio is declared last and so destroyed first, before the samples its hook fills and the
    // pack it reads.
    ScratchPack pack;
    std::vector<std::int16_t> samples;
    std::optional<Audio> audio;
};

class SoundsOnAnyOutput : public Sounds, public testing::WithParamInterface<Audio::Output> {};

TEST_P(SoundsOnAnyOutput, EffectsOverlapEndAndStopOneByOne) {
    makeTone("moo.mp3", 1);
    Audio& sound = open(GetParam());
    const EffectId first = sound.playEffect("moo.mp3");
    const EffectId looped = sound.playEffect("moo.mp3", Loop::Yes);
    // The first effect has a tenth of a second left when the second starts. The two paused seconds
    // use up none of it, and the 0.2 s after them end the first but not the second.
    run(0.9F);
    const EffectId second = sound.playEffect("moo.mp3");
    sound.pauseAllEffects();
    run(2);
    sound.resumeAllEffects();
    EXPECT_TRUE(sound.isPlaying(first));

    run(0.2F);
    EXPECT_FALSE(sound.isPlaying(first));
    sound.stopEffect(first);
    // Neither a finished id nor 0 may hit another effect.
    sound.stopEffect(0);
    EXPECT_TRUE(sound.isPlaying(second));
    EXPECT_EQ(sound.loopingEffectCount(), 1);

    sound.stopEffect(looped);
    EXPECT_EQ(sound.loopingEffectCount(), 0);
    EXPECT_TRUE(sound.isPlaying(second));
}

TEST_P(SoundsOnAnyOutput, TheSongKeepsTimeWhileMutedAndRestsAtItsEnd) {
    makeTone("song.mp3", 6);
    SongPlayer& song = open(GetParam()).song();
    song.start("song.mp3", 0, Loop::No);
    run(3);
    EXPECT_NEAR(song.position(), 3, 0.001);
    song.pause();
    run(1);
    song.resume();
    // Stopping effects and music must leave the song alone: 3 seconds, none while paused, then 1
    // more make 4.
    audio->stopAllEffects();
    audio->stopMusic();
    run(1);
    EXPECT_NEAR(song.position(), 4, 0.001);
    run(5);
    // Five more seconds would lead to 9, but the position rests at the file's length.
    EXPECT_FLOAT_EQ(song.position(), 6);
    song.stop();
    EXPECT_EQ(song.position(), 0);
}

INSTANTIATE_TEST_SUITE_P(, SoundsOnAnyOutput,
                         testing::Values(Audio::Output::Simulated, Audio::Output::Recorded),
                         [](const auto& info) { return info.index == 0 ? "Simulated" : "Recorded"; });

TEST_F(Sounds, ShortAndStreamedLoopsJoinWithoutAGap) {
    for (const int seconds : {1, 6}) {
        const std::string name = std::to_string(seconds) + ".mp3";
        makeTone(name, seconds);
        open(Audio::Output::Recorded).playMusic(name);
        // Its samples are dropped by the next run, so silence at the very start does not count as
        // a gap.
        run(0.1F);
        // Two and a half lengths cross the join twice.
        run(2.5F * static_cast<float>(seconds));
        // Without samples the longest silence would be 0 and the check would pass for nothing.
        ASSERT_FALSE(samples.empty());
        EXPECT_LT(longestSilence(), 10) << name;
    }
}

TEST_F(Sounds, VolumesActOnWhatPlaysAndOnWhatFollows) {
    makeTone("tone.mp3", 1);
    Audio& sound = open(Audio::Output::Recorded);
    sound.setMusicVolume(0);
    sound.playMusic("tone.mp3");
    sound.playEffect("tone.mp3", Loop::Yes);
    // The music is muted, so this is the level of a single effect.
    const int oneTone = listen();
    EXPECT_GT(oneTone, toneLevel / 2);

    sound.setEffectsVolume(0);
    // Started after the change, this one must be silent too, like the loop already playing.
    sound.playEffect("tone.mp3", Loop::Yes);
    EXPECT_LT(listen(), quiet);
    sound.setMusicVolume(0.5F);
    // The music was started at volume 0 and is heard once the volume rises, at half the level of
    // one tone.
    EXPECT_NEAR(listen(), oneTone * 0.5, oneTone * 0.05);
    sound.pauseMusic();
    EXPECT_LT(listen(), quiet);
}

TEST_F(Sounds, AStreamThatRanDryInAStallPlaysOn) {
    makeTone("music.mp3", 6);
    open(Audio::Output::Recorded).playMusic("music.mp3", Loop::No);
    // One step of three seconds, not many ticks, leaves the stream no chance to refill on the way.
    // Half of the six seconds remain to be heard.
    audio->advance(3);
    EXPECT_GT(listen(), toneLevel / 2);
}

TEST_F(Sounds, ABadFileIsNamedOnceAndTheSongStillReachesItsEnd) {
    makeTone("whole.mp3", 2);
    pack.write("cut.mp3", *readFile(pack.path("whole.mp3"), 3000));
    pack.write("text.mp3", "not a sound");
    pack.write("empty.mp3", "");
    Audio& sound = open(Audio::Output::Recorded);

    for (const char* file : {"absent.mp3", "cut.mp3", "text.mp3", "empty.mp3"}) {
        const EffectId effect = sound.playEffect(file);
        sound.song().start(file, 1, Loop::No);
        run(3);
        // Effect and song both ask for the same file, yet exactly one warning may come. Taking the
        // warnings leaves none for the next file.
        EXPECT_THAT(pack.takeWarnings(), ElementsAre(HasSubstr(file)));
        EXPECT_FALSE(sound.isPlaying(effect));
        // Even without usable sound the song's clock runs on for the three seconds.
        EXPECT_NEAR(sound.song().position(), 3, 0.001) << file;
    }
}

} // namespace
} // namespace engine
