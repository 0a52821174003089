// Clips go to and from the outside programs as headerless files in a scratch folder.
#include "tools/bake/sound/studio.h"

#include "tools/bake/core/manifest.h"
#include "tools/bake/core/tool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace bake::sound {
namespace {

// Wraps each outside program in the same steps: write the input to a scratch folder, run the tool,
// and read the result back or pass on its error. Scores go through abc2midi and FluidSynth to
// become a mono clip, and effects go through SoX. Clips stay in floating point between these
// steps, at whatever level they come out. `master` sets the final level, and only then does
// `encode` round to 16 bits for LAME.
constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double highestPeak = -2;  // leaves room for the encoder's overshoot
constexpr double effectsPeak = -18; // SoX clips at full scale between effects
constexpr float pcmFullScale = 32767;

// A tool may succeed and yet write nothing, so an empty file is a failure here. Bytes short of a
// whole sample are dropped: 10 bytes make two floats.
template <typename Sample>
Result<std::vector<Sample>> readSamples(const Path& file) {
    const Result<std::string> bytes = readFile(file);
    if (!bytes) {
        return bytes.failure();
    }
    std::vector<Sample> samples(bytes->size() / sizeof(Sample));
    if (samples.empty()) {
        return Failure{"no sound came out"};
    }
    std::memcpy(samples.data(), bytes->data(), samples.size() * sizeof(Sample));
    return samples;
}

template <typename Sample>
Error writeSamples(const Path& file, const std::vector<Sample>& samples) {
    return writeFile(file, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(Sample)});
}

Error compileScore(std::string_view abc, const Path& midi) {
    const Path score = Path(midi).replace_extension(".abc");
    if (Error error = writeFile(score, abc)) {
        return error;
    }
    const Result<std::string> printed = runTool({"abc2midi", score, "-o", midi});
    if (!printed) {
        return printed.error();
    }
    // abc2midi skips what it cannot read and still reports success.
    if (const std::size_t at = printed->find("Error"); at != std::string::npos) {
        // Quotes from the word to the end of its line. If no newline follows, the count is huge
        // and `substr` stops at the end of the text.
        return "in the score: " + printed->substr(at, printed->find('\n', at) - at);
    }
    return {};
}

Error encode(const Clip& clip, const Path& file) {
    std::vector<std::int16_t> pcm;
    for (const float sample : clip) {
        // The sample must lie within -1 to 1, or it would not fit 16 bits; `master` sees to that
        // by limiting the peak before it calls this.
        pcm.push_back(static_cast<std::int16_t>(std::lround(sample * pcmFullScale)));
    }
    const ScratchFolder scratch;
    const Path raw = scratch.path() / "sound.raw";
    if (Error error = writeSamples(raw, pcm)) {
        return error;
    }
    // LAME takes rates in kilohertz. Naming the output rate too keeps it from choosing a lower one
    // for the quality asked.
    const std::string kilohertz = formatNumber(sampleRate / 1000.0);
    const Result<std::string> printed = runTool({"lame", "--quiet", "--noreplaygain", "-r", "-s", kilohertz,
                                                 "--resample", kilohertz, "-m", "m", "-V", "4", raw, file});
    return printed ? Error{} : printed.error();
}

} // namespace

Result<Clip> playScore(std::string_view abc) {
    const ScratchFolder scratch;
    const Path midi = scratch.path() / "score.mid";
    const Path raw = scratch.path() / "score.raw";
    if (Error error = compileScore(abc, midi)) {
        return Failure{*error};
    }
    const Result<std::string> printed =
        runTool({"fluidsynth", "-niq", "-f", "/dev/null", "-R", "0", "-C", "0", "-r",
                 std::to_string(sampleRate), "-T", "raw", "-O", "float", "-F", raw, soundFont, midi});
    if (!printed) {
        return printed.failure();
    }
    const Result<Clip> stereo = readSamples<float>(raw);
    if (!stereo) {
        return stereo.failure();
    }
    Clip mono(stereo->size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // Left and right alternate in the file. They are added, not averaged, so the sum may pass
        // 1, which a float can hold.
        mono[i] = (*stereo)[2 * i] + (*stereo)[2 * i + 1];
    }
    return mono;
}

Result<Clip> applyEffects(const Clip& clip, std::string_view effects) {
    const double peak = peakOf(clip);
    // Silence has no peak to scale from, and the division below would be by zero.
    if (peak == 0) {
        return clip;
    }
    Clip quiet = clip;
    amplify(quiet, fromDecibels(effectsPeak) / peak);
    const ScratchFolder scratch;
    const Path dry = scratch.path() / "dry.f32";
    const Path wet = scratch.path() / "wet.f32";
    if (Error error = writeSamples(dry, quiet)) {
        return Failure{*error};
    }
    // `-R` seeds SoX's random numbers alike on every run, so the same clip gives the same result.
    // The `.f32` endings tell it that both files are bare 32-bit floats.
    std::vector<std::string> command{"sox", "-R", "-r", std::to_string(sampleRate), "-c", "1", dry, wet};
    for (const std::string& word : split(effects, " ")) {
        command.push_back(word);
    }
    const Result<std::string> printed = runTool(command);
    if (!printed) {
        return printed.failure();
    }
    return readSamples<float>(wet);
}

Error master(Clip clip, const Mastering& mastering, const Path& file) {
    const double loudness = loudnessOf(clip);
    // Put this way round so that a loudness that is not a number is refused as well.
    if (!(loudness > 0)) {
        return "the sound is silent";
    }
    if (mastering.cut && secondsOf(clip) > *mastering.cut) {
        // Rounded up, so that 3.001 s against a cut of 3 s reads as 3.01 and not as 3.
        return "it lasts " + formatNumber(std::ceil(secondsOf(clip) * 100) / 100) + " s but is cut at " +
               formatNumber(*mastering.cut) + " s";
    }
    // The smaller gain wins. At level -20, a clip with loudness 0.05 and peak 0.5 asks for a gain
    // of 2, but the peak allows only about 1.59, so it ends up quieter than its level.
    amplify(clip,
            std::min(fromDecibels(mastering.level) / loudness, fromDecibels(highestPeak) / peakOf(clip)));
    return encode(clip, file);
}

Result<Clip> readPcm(const Path& file) {
    const Result<std::vector<std::int16_t>> pcm = readSamples<std::int16_t>(file);
    if (!pcm) {
        return pcm.failure();
    }
    Clip clip(pcm->begin(), pcm->end());
    amplify(clip, 1 / pcmFullScale);
    return clip;
}

} // namespace bake::sound
