// A node that emits particles.
#pragma once

#include "engine/scene/node.h"

#include <string_view>

namespace engine {

class Particles : public Node {
public:
    explicit Particles(std::string_view /*file*/) {}
    void removeWhenFinished() {}
};

} // namespace engine
