// Turns a recipe into sound.
#pragma once

#include "tools/bake/sound/recipe.h"

namespace bake::sound {

// The same recipe always gives the same samples. They are not yet levelled.
Result<Clip> mixRecipe(const Recipe& recipe);

} // namespace bake::sound
