// What the parts of a puppet are called in the skeleton's file.
#pragma once

#include "tools/bake/rig/json_text.h"
#include "tools/bake/rig/page.h"
#include "tools/bake/rig/posture.h"

namespace bake::rig {

using SlotNames = std::map<std::size_t, std::string>; // by part, which is also the draw order

// The mark keeps parts apart from the names that scenes ask for, such as "body".
[[nodiscard]] inline std::string boneName(const Puppet& puppet, std::size_t part) {
    return (puppet.parts[part].locator ? "" : "_") + puppet.parts[part].id;
}

// As a JSON value: null when the part shows nothing.
[[nodiscard]] inline std::string attachmentName(const Puppet& puppet, const Posture& posture,
                                                std::size_t part) {
    const std::optional<std::size_t> look = visibleLook(puppet, posture, part);
    return look ? json::inQuotes(regionName(puppet.parts[part], puppet.parts[part].looks[*look])) : "null";
}

} // namespace bake::rig
