// Plays a rig's layers on its puppet and films the result.
#pragma once

#include "tools/bake/rig/posture.h"

namespace bake::rig {

struct Film {
    std::vector<std::string> names;
    double seconds = 0;
    std::vector<Posture> frames; // evenly spaced, the first at 0 and the last at `seconds`
};

struct Performance {
    Posture rest;
    std::vector<Film> films;
};

// Motions are sought in the rig and then in `libraries`, in order.
Result<Performance> perform(const Puppet& puppet, const Rig& rig, const std::vector<Motions>& libraries);

} // namespace bake::rig
