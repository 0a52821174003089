// The stages of the bake. Each finds its own sources below Plan::content and adds jobs and errors.
#pragma once

#include "tools/bake/core/job.h"

namespace bake {

void planPictures(Plan& plan);
void planCharacters(Plan& plan);
void planSounds(Plan& plan);
void planParticles(Plan& plan);
void planTexts(Plan& plan);

// Draws the clips of the character `name` as film strips into the PNG `file`, from the baked pack.
[[nodiscard]] Error drawFilmStrips(const Plan& plan, const std::string& name, const Path& file);

} // namespace bake
