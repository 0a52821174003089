// A rig file: for each skeleton that it ships, how to make it from a drawing.
#pragma once

#include "engine/base/geometry.h"
#include "tools/bake/core/fingerprint.h"
#include "tools/bake/rig/motion.h"

namespace bake::rig {

struct ClipRecipe {
    std::vector<std::string> names;
    double seconds = 0;
    std::vector<Layer> layers;
};

struct Locator {
    std::string name;
    std::string part;
    engine::Vec2 place; // in the shipped rest pose
    float scale = 1;
    float rotation = 0;
};

struct SlotName {
    std::string shipped;
    std::string part; // "-" for none
};

// While the skin is on, a part that a clip gives the look `from` shows `to`.
struct LookSwap {
    std::string part;
    std::string from;
    std::string to;
};

struct SkinRecipe {
    std::string name;
    std::vector<LookSwap> swaps;
};

struct Reach {
    std::string upper;
    std::string lower;
    std::string target;
};

struct AttributeChange {
    std::string id;
    std::string attribute;
    std::string value;
};

// From the drawing's units, y up, to the shipped skeleton's.
struct Shipping {
    float scale = 1;
    bool mirror = false;
    engine::Vec2 shift;

    [[nodiscard]] float handedness() const { return mirror ? -1 : 1; }
    [[nodiscard]] engine::Vec2 stretch(engine::Vec2 v) const {
        return {v.x * scale * handedness(), v.y * scale};
    }
};

struct Rig {
    std::string name;
    Fingerprint fingerprint; // of the lines it was read from

    std::string drawing;
    std::vector<AttributeChange> changes;
    std::vector<std::pair<std::string, std::string>> swaps;
    std::vector<std::string> without;
    std::vector<std::string> only;
    bool facesLeft = false;
    float resolution = 1;
    Shipping shipping;

    std::vector<Locator> locators;
    std::vector<SlotName> slots;
    std::vector<Reach> reaches;
    std::vector<SkinRecipe> skins;

    std::vector<std::string> kinds;
    Motions ownMotions;
    Motions sharedMotions; // those above the first skeleton
    std::vector<Layer> pose;
    std::vector<Layer> always;
    std::vector<ClipRecipe> clips;
};

Result<std::vector<Rig>> parseRigs(const std::vector<Line>& lines);

} // namespace bake::rig
