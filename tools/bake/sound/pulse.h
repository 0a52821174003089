// One cycle of a voice, taken apart from its pitch: how the mouth rings after a single puff of air.
#pragma once

#include "tools/bake/sound/clip.h"

namespace bake::sound {

// The ringing of `speech` at the second `time`, as loud as the speech is there if repeated every `period`.
[[nodiscard]] Clip pulseOf(const Clip& speech, double time, double period);

// Like mixInto, but between samples: a pitch rounded to whole samples sounds hoarse.
void addPulse(Clip& song, double time, const Clip& pulse, double gain);

} // namespace bake::sound
