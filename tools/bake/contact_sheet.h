// A page of baked pictures for people to look at.
#pragma once

#include "tools/bake/core/files.h"

namespace bake {

// Lays those of `names` that are pictures in `pack` out in rows, named, on a chequered ground. Large ones
// are shrunk.
[[nodiscard]] Error drawContactSheet(const Path& pack, const std::vector<std::string>& names,
                                     const Path& file);

} // namespace bake
