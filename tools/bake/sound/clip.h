// A piece of mono sound in memory, and the small edits that every kind of sound needs.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace bake::sound {

// The rate of the speaking voice, so that nothing needs converting.
inline constexpr int sampleRate = 32000;

using Clip = std::vector<float>;

[[nodiscard]] std::size_t samplesIn(double seconds);
[[nodiscard]] double secondsOf(const Clip& clip);
[[nodiscard]] double fromDecibels(double decibels);

[[nodiscard]] double peakOf(std::span<const float> samples);
[[nodiscard]] double rmsOf(std::span<const float> samples);
// The RMS of the loudest tenth of a second, without the bass that a phone's speaker does not play.
[[nodiscard]] double loudnessOf(const Clip& clip);

void amplify(Clip& clip, double gain);
// Adds `clip` to `mix` from the second `start`, making `mix` longer if need be.
void mixInto(Clip& mix, const Clip& clip, double start, double gain);
// Plays faster and higher, like a tape.
[[nodiscard]] Clip spedUp(const Clip& clip, double speed);

void trimStart(Clip& clip);
void trimEnd(Clip& clip);
void fadeOut(Clip& clip, double seconds);
// Folds what rings on past `seconds` back onto the start, so that the end runs into the beginning.
void foldIntoLoop(Clip& clip, double seconds);

} // namespace bake::sound
