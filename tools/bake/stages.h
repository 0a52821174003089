// The stages of the bake. Each finds its own sources below Plan::content and adds jobs and errors.
#pragma once

#include "tools/bake/core/job.h"

namespace bake {

void planPictures(Plan& plan);
void planCharacters(Plan& plan);
void planSounds(Plan& plan);
void planParticles(Plan& plan);
void planTexts(Plan& plan);

// Draws the baked character `name` at rest into the PNG `file`, and below it a film strip for each of
// `clips`, or for all its clips if none is named.
[[nodiscard]] Error drawFilmStrips(const Path& pack, const std::string& name,
                                   const std::vector<std::string>& clips, const Path& file);

} // namespace bake
