// Three small synthesisers: ringing tones, bands of noise, and a throat for animal calls.
#pragma once

#include "tools/bake/sound/clip.h"

#include <random>
#include <string>

namespace bake::sound {

// Values spread evenly over a stretch of time.
using Contour = std::vector<double>;

[[nodiscard]] double valueAt(const Contour& contour, double progress);

// The same numbers on every machine, which the standard distributions do not promise.
class Dice {
public:
    // From -1 to 1.
    double roll() { return 2.0 * engine() / std::mt19937::max() - 1; }

private:
    std::mt19937 engine;
};

struct Wobble {
    double rate = 0;  // times a second
    double depth = 0; // semitones of pitch, or a share of the volume
};

struct Patch {
    double seconds = 0;
    Contour pitch;    // hertz; for noise, the middle of its band
    Contour shape{1}; // volume
    double attack = 0.004;
    double release = 0.02;
    double decay = 0; // seconds to fall to a third, or 0 to hold
    Wobble vibrato;
    Wobble flutter;

    std::vector<double> partials{
        1};           // of a tone: multiples of the pitch, each softer and shorter than the last
    double focus = 1; // of noise: 0.5 is a rush of air, 20 nearly a whistle

    std::string vowels = "a"; // of a throat: the mouth's shapes, spread evenly like a contour
    double size = 1;          // of the throat; a man's is 1
    double rough = 0;
    double breath = 0.05;
};

[[nodiscard]] bool areVowels(std::string_view letters);

[[nodiscard]] Clip synthesiseTone(const Patch& patch);
[[nodiscard]] Clip synthesiseNoise(const Patch& patch, Dice& dice);
[[nodiscard]] Clip synthesiseThroat(const Patch& patch, Dice& dice);

} // namespace bake::sound
