// Writes a performance as the clips of a skeleton's file.
#pragma once

#include "tools/bake/rig/animator.h"
#include "tools/bake/rig/shipped_names.h"

namespace bake::rig {

// A JSON object with a member for each name of each film.
[[nodiscard]] std::string writeClips(const Puppet& puppet, const Rig& rig, const Performance& performance,
                                     const SlotNames& slotNames);

} // namespace bake::rig
