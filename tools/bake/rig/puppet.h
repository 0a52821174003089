// A drawing cut into jointed parts, each with a picture for every look. Its y axis points up.
#pragma once

#include "tools/bake/rig/rig.h"
#include "tools/bake/svg/svg.h"

namespace bake::rig {

struct Look {
    std::string name; // empty for what the part shows without any look
    Image image;      // empty if the part is left out or draws nothing
    engine::Vec2 centre;
};

struct Part {
    std::string id;
    std::size_t parent = 0;
    engine::Vec2 pivot;
    float height = 0;
    std::vector<Look> looks; // the first is shown at rest
    bool hidden = false;
    std::vector<std::string> shownWith; // the parent's looks; empty for any
    std::optional<Locator> locator;
};

struct Puppet {
    static constexpr std::size_t ground = 0;
    static constexpr std::size_t root = 1;

    std::vector<Part> parts;               // the ground, the root, the drawing's in draw order, the locators
    std::vector<std::size_t> parentsFirst; // all of them
    float height = 0;

    [[nodiscard]] std::optional<std::size_t> find(std::string_view id) const;
    [[nodiscard]] engine::Vec2 offsetInParent(std::size_t part) const;
};

// Whether `id` fits one of the patterns, in which `*` stands for anything.
[[nodiscard]] bool matchesAny(const std::vector<std::string>& patterns, const std::string& id);

// Locators are added with their pivots still to be placed.
Result<Puppet> cutPuppet(Drawing drawing, const Rig& rig);

} // namespace bake::rig
