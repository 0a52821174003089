// Linear prediction: a short stretch of speech gives the filter that the mouth was at that moment.
#include "tools/bake/sound/pulse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace bake::sound {
namespace {

using std::numbers::pi;

constexpr std::size_t order = 32;
// 20 milliseconds at the clip's sample rate.
constexpr std::size_t frameLength = 640;
// 12.5 milliseconds; a pulse may outlast the period, and then overlaps the next one.
constexpr std::size_t pulseLength = 400;
constexpr double emphasis = 0.94; // lifts the treble while analysing, so that the upper formants count
constexpr double blurHertz = 55;  // keeps the filter from clinging to the harmonics of the spoken pitch

using Coefficients = std::array<double, order + 1>;

struct Frame {
    std::array<float, frameLength> emphasised{};
    double rms = 0;
};

Frame frameAt(const Clip& speech, double time) {
    // Built on the first call and kept. It tapers the frame almost to 0 at both ends, so that
    // cutting it out of the speech adds no edges.
    static const auto window = [] {
        std::array<double, frameLength> weights{};
        for (std::size_t i = 0; i < frameLength; ++i) {
            weights[i] = std::pow(std::sin(pi * (i + 0.5) / frameLength), 2);
        }
        return weights;
    }();
    Frame frame;
    // The frame is centred on `time`, but starts at sample 1 at the earliest because the emphasis
    // reads the sample before. Time 0 gives 321 - 320 = 1. Beyond the end of the speech the frame
    // stays 0.
    const std::size_t first = std::max(samplesIn(time), frameLength / 2 + 1) - frameLength / 2;
    double energy = 0;
    for (std::size_t i = 0; i < frameLength && first + i < speech.size(); ++i) {
        const double sample = speech[first + i];
        frame.emphasised[i] = (sample - emphasis * speech[first + i - 1]) * window[i];
        energy += sample * sample * window[i];
    }
    // The window's weights average one half, hence the 2.
    frame.rms = std::sqrt(2 * energy / frameLength);
    return frame;
}

Coefficients autocorrelate(const Frame& frame) {
    const auto& samples = frame.emphasised;
    Coefficients correlation{};
    for (std::size_t lag = 0; lag <= order; ++lag) {
        // A bell curve over the lags, which widens each peak of the spectrum: it is 1 at lag 0 and
        // about 0.94 at lag 32.
        const double blur = std::exp(-0.5 * std::pow(2 * pi * blurHertz * lag / sampleRate, 2));
        correlation[lag] =
            blur * std::transform_reduce(samples.begin() + lag, samples.end(), samples.begin(), 0.0);
    }
    correlation[0] = correlation[0] * 1.00002 + 1e-12; // a trace of noise keeps the filter stable
    return correlation;
}

// The Levinson-Durbin recursion.
Coefficients solveFilter(const Coefficients& correlation) {
    Coefficients filter{1};
    // Above 0 even for a silent frame, thanks to the trace added in autocorrelate, so the division
    // below holds.
    double error = correlation[0];
    for (std::size_t step = 1; step <= order; ++step) {
        double reflection = 0;
        for (std::size_t i = 0; i < step; ++i) {
            reflection -= filter[i] * correlation[step - i] / error;
        }
        // The update mixes the filter with its own mirror image, so it must read the values from
        // before this step.
        const Coefficients before = filter;
        for (std::size_t i = 1; i <= step; ++i) {
            filter[i] += reflection * before[step - i];
        }
        error *= 1 - reflection * reflection;
    }
    return filter;
}

// Feeds a single 1 through the filter that solveFilter found, each output depending on up to 32
// earlier ones. The running sum with `emphasis` then undoes the treble lift of frameAt.
Clip ring(const Coefficients& filter) {
    std::array<double, pulseLength> response{1};
    Clip pulse(pulseLength, 1);
    for (std::size_t i = 1; i < pulseLength; ++i) {
        for (std::size_t lag = std::min(i, order); lag > 0; --lag) {
            response[i] -= filter[lag] * response[i - lag];
        }
        pulse[i] = response[i] + emphasis * pulse[i - 1];
    }
    // The second half fades to 0, so that a pulse does not end in a click.
    fadeOut(pulse, secondsOf(pulse) / 2);
    return pulse;
}

// Folding the pulse onto one period gives what a steady row of such pulses sounds like, overlaps
// included. It works on a copy, since the fold destroys the pulse, and leaves out the constant
// offset, which is not heard. The period must come to at least one sample.
double rmsWhenRepeated(Clip pulse, double period) {
    foldIntoLoop(pulse, period);
    const float mean = std::reduce(pulse.begin(), pulse.end()) / pulse.size();
    for (float& sample : pulse) {
        sample -= mean;
    }
    return rmsOf(pulse);
}

} // namespace

Clip pulseOf(const Clip& speech, double time, double period) {
    const Frame frame = frameAt(speech, time);
    Clip pulse = ring(solveFilter(autocorrelate(frame)));
    // Silent speech has an rms of 0 and so gives a silent pulse.
    amplify(pulse, frame.rms / rmsWhenRepeated(pulse, period));
    return pulse;
}

void addPulse(Clip& song, double time, const Clip& pulse, double gain) {
    const double before = std::floor(time * sampleRate);
    const double share = time * sampleRate - before;
    // A pulse due at sample 100.25 goes in twice, with 0.75 of its gain at 100 and 0.25 at 101.
    mixInto(song, pulse, before / sampleRate, gain * (1 - share));
    mixInto(song, pulse, (before + 1) / sampleRate, gain * share);
}

} // namespace bake::sound
