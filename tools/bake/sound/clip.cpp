// Measuring and editing clips.
#include "tools/bake/sound/clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sound {
namespace {

constexpr double loudnessSeconds = 0.1;
// This is the corner of a gentle one-pole filter, so bass below it is weakened rather than cut off
// sharply.
constexpr double lowestHeardHertz = 200;
// Taken from the clip's own peak: -46 decibels is a factor of about 0.005, so a clip peaking at
// 0.8 counts as silent below about 0.004.
constexpr double silenceBelowPeak = -46;
constexpr double trimMarginSeconds = 0.015;

// The comparison is strict, so in a clip of zeros, where the threshold is 0 too, no sample counts
// as heard.
auto isHeardIn(const Clip& clip) {
    const double silence = peakOf(clip) * fromDecibels(silenceBelowPeak);
    return [silence](float sample) { return std::abs(sample) > silence; };
}

} // namespace

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * sampleRate));
}

double secondsOf(const Clip& clip) {
    return static_cast<double>(clip.size()) / sampleRate;
}

double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

double peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double rmsOf(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) {
        energy += sample * sample;
    }
    return samples.empty() ? 0 : std::sqrt(energy / samples.size());
}

// Follows the bass with a one-pole low-pass, subtracts it, and keeps a running sum of the squares
// of the last 3200 samples. The largest sum seen is divided by the full window, so a click shorter
// than a tenth of a second measures quieter than a steady sound of the same height.
double loudnessOf(const Clip& clip) {
    const double follow = 1 - std::exp(-2 * std::numbers::pi * lowestHeardHertz / sampleRate);
    std::vector<double> window(samplesIn(loudnessSeconds));
    double bass = 0;
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        bass += follow * (clip[i] - bass);
        // The window is a ring: this slot still holds the square from one window ago, which must
        // leave the sum before the new one replaces it.
        double& oldest = window[i % window.size()];
        energy -= oldest;
        oldest = (clip[i] - bass) * (clip[i] - bass);
        energy += oldest;
        most = std::max(most, energy);
    }
    return std::sqrt(most / window.size());
}

void amplify(Clip& clip, double gain) {
    for (float& sample : clip) {
        sample *= gain;
    }
}

// A start before 0 is moved to 0 by samplesIn, and other starts go to the nearest sample.
void mixInto(Clip& mix, const Clip& clip, double start, double gain) {
    const std::size_t first = samplesIn(start);
    mix.resize(std::max(mix.size(), first + clip.size()));
    for (std::size_t i = 0; i < clip.size(); ++i) {
        mix[first + i] += clip[i] * gain;
    }
}

// Steps through the clip by `speed` samples and blends the two neighbours, so speed 2 halves the
// length. The speed must be above 0, or the loop would not end.
Clip spedUp(const Clip& clip, double speed) {
    Clip result;
    for (double position = 0; position + 1 < clip.size(); position += speed) {
        const auto before = static_cast<std::size_t>(position);
        result.push_back(std::lerp(clip[before], clip[before + 1], position - before));
    }
    return result;
}

void trimStart(Clip& clip) {
    const std::size_t silent = std::ranges::find_if(clip, isHeardIn(clip)) - clip.begin();
    const std::size_t margin = std::min(silent, samplesIn(trimMarginSeconds));
    // Up to 480 samples before the first heard one stay, to carry the fade-in below.
    clip.erase(clip.begin(), clip.begin() + (silent - margin));
    for (std::size_t i = 0; i < margin; ++i) {
        clip[i] *= static_cast<float>(i) / margin;
    }
}

void trimEnd(Clip& clip) {
    const std::size_t silent = std::find_if(clip.rbegin(), clip.rend(), isHeardIn(clip)) - clip.rbegin();
    // The margin is added even where the clip has no silence left to keep; resize then fills it
    // with zeros. The fade covers just this margin and spares the last heard sample.
    clip.resize(clip.size() - silent + samplesIn(trimMarginSeconds));
    fadeOut(clip, trimMarginSeconds);
}

void fadeOut(Clip& clip, double seconds) {
    // A fade longer than the clip shrinks to fit it, and the last sample always ends at 0.
    const std::size_t count = std::min(clip.size(), samplesIn(seconds));
    for (std::size_t i = 0; i < count; ++i) {
        clip[clip.size() - 1 - i] *= static_cast<float>(i) / count;
    }
}

void foldIntoLoop(Clip& clip, double seconds) {
    const std::size_t length = samplesIn(seconds);
    for (std::size_t i = length; i < clip.size(); ++i) {
        // With a loop of 2 seconds, what sounds at 2.5 and at 4.5 seconds both lands on 0.5. The
        // length must be at least one sample for the remainder to exist.
        clip[i % length] += clip[i];
    }
    clip.resize(length);
}

} // namespace bake::sound
