// A whole bake: plans every stage, and brings the pack up to date with its sources.
#pragma once

#include "tools/bake/core/scheduler.h"

namespace bake {

struct Request {
    Path content;
    Path output;
    // A stage such as "pictures", or how the paths of some sources begin. Empty for everything.
    std::string only;
    Progress progress = [](std::size_t, std::size_t) {};
};

struct Outcome : Report {
    std::vector<std::string> outputs; // all that were asked for, whether or not they had to be baked
};

[[nodiscard]] Outcome bakePack(const Request& request);

} // namespace bake
