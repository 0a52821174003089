// Packs a puppet's pictures onto one page and writes the atlas that finds them again.
#pragma once

#include "tools/bake/rig/puppet.h"

namespace bake::rig {

struct Page {
    Image image;
    std::string atlas;
};

// The name of a look's picture in the atlas and in the skin.
[[nodiscard]] std::string regionName(const Part& part, const Look& look);

Result<Page> packPage(const Puppet& puppet, const std::string& imageName);

} // namespace bake::rig
