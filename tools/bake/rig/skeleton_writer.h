// Writes a puppet and its performance as the JSON that the game reads.
#pragma once

#include "tools/bake/rig/animator.h"

namespace bake::rig {

Result<std::string> writeSkeleton(const Puppet& puppet, const Rig& rig, const Performance& performance);

} // namespace bake::rig
