// The narrator's lines, from scripts: one output a line, with its shipped name and its words.
#pragma once

#include "tools/bake/core/job.h"

namespace bake::sound {

void planVoices(Plan& plan, const Path& script);

} // namespace bake::sound
