// Each synthesiser makes one sample at a time from the pitch of the moment; `play` gives all their envelope.
#include "tools/bake/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace bake::sound {
namespace {

using std::numbers::pi;

// Renders a patch as a tone of summed partials, as filtered noise, or as a voice whose folds drive
// four resonators in a row. In all three, `play` works out the pitch for each sample, asks the
// source for a value and multiplies it by `volumeAt`. The sources keep phases and filter memories
// between calls, so samples must be made once each and in order. Pitch, shape, formants and
// openness are contours, read by `valueAt` at the progress through the sound.
constexpr double highestHertz = sampleRate * 0.45;
constexpr double partialFalloff = 0.5;
constexpr double lipDamping = 0.85; // lips let out more treble than bass

struct Vowel {
    char letter;
    std::array<double, 4> formants;
    double openness; // how much sound the mouth lets out
};

constexpr std::array vowelTable{
    Vowel{'m', {250, 900, 2200, 3300}, 0.5},  Vowel{'n', {280, 1600, 2600, 3400}, 0.5},
    Vowel{'u', {330, 800, 2300, 3300}, 0.9},  Vowel{'o', {500, 880, 2450, 3350}, 1},
    Vowel{'a', {760, 1220, 2500, 3500}, 1},   Vowel{'A', {690, 1720, 2450, 3500}, 1},
    Vowel{'e', {520, 1880, 2550, 3550}, 0.9}, Vowel{'i', {310, 2250, 2950, 3650}, 0.8},
    Vowel{'r', {480, 1300, 1700, 3300}, 0.8},
};
constexpr std::array<double, 4> formantWidths{130, 150, 220, 300};

struct Moment {
    double time;
    double progress; // 0 to 1
    double hertz;
};

// A quarter of a sine, so that one noise fading out under another keeps their sum steady.
double fade(double elapsed, double seconds) {
    // The comparison comes first, so a fade of zero seconds gives 1 and never divides by zero.
    return elapsed >= seconds ? 1 : std::sin(pi / 2 * elapsed / seconds);
}

double volumeAt(const Patch& patch, const Moment& now) {
    // Swings from 0 to 1 and back, starting at 0: a flutter depth of 0.4 moves the volume between
    // 1 and 0.6.
    const double dip = (1 - std::cos(2 * pi * patch.flutter.rate * now.time)) / 2;
    const double dying = patch.decay > 0 ? std::exp(-now.time / patch.decay) : 1;
    return valueAt(patch.shape, now.progress) * fade(now.time, patch.attack) *
           fade(patch.seconds - now.time, patch.release) * (1 - patch.flutter.depth * dip) * dying;
}

template <typename Source>
Clip play(const Patch& patch, Source nextSample) {
    Clip clip(samplesIn(patch.seconds));
    for (std::size_t i = 0; i < clip.size(); ++i) {
        Moment now{.time = static_cast<double>(i) / sampleRate};
        now.progress = now.time / patch.seconds;
        const double semitones = patch.vibrato.depth * std::sin(2 * pi * patch.vibrato.rate * now.time);
        now.hertz = std::min(valueAt(patch.pitch, now.progress) * std::exp2(semitones / 12), highestHertz);
        clip[i] = nextSample(now) * volumeAt(patch, now);
    }
    return clip;
}

// A state-variable filter, which stays stable while its pitch sweeps.
class Resonator {
public:
    void feed(double input, double hertz, double focus) {
        // The tangent runs off to infinity at half the sample rate, so the pitch is capped below
        // that.
        const double tuning = std::tan(pi * std::min(hertz, highestHertz) / sampleRate);
        // Solves for this sample's band and low together, so both must be known before the
        // memories move on. At the tuned pitch the gain equals `focus`, which must not be zero;
        // far below it, `low` passes the input unchanged.
        band = (bandMemory + tuning * (input - lowMemory)) / (1 + tuning * (tuning + 1 / focus));
        low = lowMemory + tuning * band;
        bandMemory = 2 * band - bandMemory;
        lowMemory = 2 * low - lowMemory;
    }

    double band = 0;
    double low = 0;

private:
    double bandMemory = 0;
    double lowMemory = 0;
};

// The vocal folds: each cycle they swing open and snap shut. Rough ones are uneven, and weak every other
// time.
class Folds {
public:
    double next(double hertz, const Patch& patch, Dice& dice) {
        phase += hertz * haste / sampleRate;
        if (phase >= 1) {
            // Carries the overshoot into the next cycle, since a reset to 0 would flatten the
            // pitch. Haste and strength change only here, so each cycle keeps one length and one
            // loudness.
            phase -= 1;
            offBeat = !offBeat;
            haste = 1 + (0.006 + 0.09 * patch.rough) * dice.roll();
            strength = 1 - patch.rough * ((offBeat ? 0.5 : 0) + 0.3 * dice.roll());
        }
        const double open = phase / openShare;
        // Rises to 1/3 at a third of the open time, falls to -1 at its end and then jumps to 0,
        // which is the snap. The two sides cancel out, so the pulse adds no constant offset.
        const double pulse = open < 1 ? open * (2 - 3 * open) : 0;
        const double air = dice.roll() * patch.breath * (open < 1 ? 1 : 0.4);
        return pulse * strength * (1 - patch.breath) + air;
    }

private:
    static constexpr double openShare = 0.45;
    double phase = 0;
    double haste = 1;
    double strength = 1;
    bool offBeat = false;
};

struct Mouth {
    std::array<Contour, 4> formants;
    Contour openness;
};

Mouth mouthOf(const Patch& patch) {
    Mouth mouth;
    for (const char letter : patch.vowels) {
        // The letter must be in the table, which `areVowels` tests, as the result of the search is
        // used unchecked.
        const Vowel& vowel = *std::ranges::find(vowelTable, letter, &Vowel::letter);
        for (std::size_t i = 0; i < mouth.formants.size(); ++i) {
            // A bigger body has lower resonances: size 2 halves each formant.
            mouth.formants[i].push_back(vowel.formants[i] / patch.size);
        }
        mouth.openness.push_back(vowel.openness);
    }
    return mouth;
}

} // namespace

// Points are evenly spaced and there must be at least one. For {100, 200, 400}, progress 0.75 is
// position 1.5 and gives 300. At progress 1 the second index is held to the last point.
double valueAt(const Contour& contour, double progress) {
    const double position = std::clamp(progress, 0.0, 1.0) * (contour.size() - 1);
    const auto before = static_cast<std::size_t>(position);
    return std::lerp(contour[before], contour[std::min(before + 1, contour.size() - 1)], position - before);
}

bool areVowels(std::string_view letters) {
    const auto isKnown = [](char letter) {
        return std::ranges::count(vowelTable, letter, &Vowel::letter) > 0;
    };
    return !letters.empty() && std::ranges::all_of(letters, isKnown);
}

Clip synthesiseTone(const Patch& patch) {
    double phase = 0;
    return play(patch, [&](const Moment& now) {
        // Added up step by step, because multiplying the time by a changing pitch would make the
        // wave jump.
        phase += 2 * pi * now.hertz / sampleRate;
        // Higher partials die sooner: after one decay time the factor is about 0.3 instead of 0.5,
        // so the third partial's weight falls from 0.25 to about 0.09.
        const double falloff = partialFalloff * (patch.decay > 0 ? std::exp(-now.time / patch.decay / 2) : 1);
        double weight = 1;
        double sum = 0;
        for (const double partial : patch.partials) {
            if (partial * now.hertz < highestHertz) {
                sum += weight * std::sin(partial * phase);
            }
            // Also applied after a partial that is too high to sound, so a weight depends on place
            // in the list and not on pitch.
            weight *= falloff;
        }
        return sum;
    });
}

Clip synthesiseNoise(const Patch& patch, Dice& dice) {
    Resonator first;
    Resonator second;
    return play(patch, [&](const Moment& now) {
        first.feed(dice.roll(), now.hertz, patch.focus);
        second.feed(first.band, now.hertz, patch.focus);
        return second.band / std::sqrt(now.hertz); // a higher band is wider, and would be louder
    });
}

Clip synthesiseThroat(const Patch& patch, Dice& dice) {
    const Mouth mouth = mouthOf(patch);
    Folds folds;
    std::array<Resonator, 4> tract;
    double previous = 0;
    return play(patch, [&](const Moment& now) {
        double sample = folds.next(now.hertz, patch, dice);
        // Wider resonances keep a high voice from booming whenever a harmonic crosses one.
        const double widening = now.hertz / 4;
        for (std::size_t i = 0; i < tract.size(); ++i) {
            const double formant = valueAt(mouth.formants[i], now.progress);
            // Focus is the formant divided by its width: 760 Hz at size 1 and a pitch of 200 Hz
            // has a width of 130 + 50, so about 4.2.
            tract[i].feed(sample, formant, formant / (formantWidths[i] / patch.size + widening));
            // The low output keeps the bass whole while raising the formant, so the next resonator
            // still has the full voice to shape.
            sample = tract[i].low;
        }
        // Subtracts most of the sample before: a steady 1 comes out as 0.15, while a swing from -1
        // to 1 gives 1.85.
        const double radiated = sample - lipDamping * std::exchange(previous, sample);
        return radiated * valueAt(mouth.openness, now.progress);
    });
}

} // namespace bake::sound
