// The outside programs that play scores, run effects and encode: abc2midi, FluidSynth, SoX and LAME.
#pragma once

#include "tools/bake/core/files.h"
#include "tools/bake/sound/clip.h"

namespace bake::sound {

// Plays an ABC tune on the sound font.
Result<Clip> playScore(std::string_view abc);

// Runs a chain of SoX effects, written as on its command line.
Result<Clip> applyEffects(const Clip& clip, std::string_view effects);

// What a finished sound is held to.
struct Mastering {
    double level = -20;        // loudness, in decibels below full scale
    std::optional<double> cut; // the second at which a scene stops the sound
};

// Levels the clip and writes it as an MP3 that decodes to exactly as many samples, so that loops join.
// Fails on a clip that is silent or outlasts its cut.
[[nodiscard]] Error master(Clip clip, const Mastering& mastering, const Path& file);

// Reads headerless 16-bit samples.
Result<Clip> readPcm(const Path& file);

} // namespace bake::sound
