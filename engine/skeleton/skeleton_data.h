// What a skeleton's two files say: bones, slots, skins and clips. It never changes once read and knows no
// load scale, so every node that shows the skeleton shares one copy.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/clip.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A bone's place in its parent.
struct BonePlacement {
    Vec2 position;
    float rotation = 0; // degrees, anticlockwise
    Vec2 scale{1, 1};
};

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent; // always an earlier bone
    BonePlacement setup;
    bool inheritsScale = true;
    bool inheritsRotation = true;
};

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    Color color;
    AttachmentKey attachment = noAttachment;
    bool additive = false;
};

// A picture on a bone. Both arrays run bottom left, bottom right, top right, top left.
struct Attachment {
    std::size_t page = 0;
    std::array<Vec2, 4> corners; // in the bone's space
    std::array<Vec2, 4> texels;  // 0 to 1 across the page, from its top left
};

struct Skin {
    std::string name;
    std::vector<std::optional<Attachment>> attachments; // by AttachmentKey; may end early
};

struct SkeletonData {
    std::vector<AtlasPage> pages;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots; // in the setup pose's draw order
    std::vector<Skin> skins;     // the first is "default", whether or not the file has one
    std::vector<Clip> clips;

    [[nodiscard]] std::optional<std::size_t> findBone(std::string_view name) const;
    [[nodiscard]] std::optional<std::size_t> findSlot(std::string_view name) const;
    [[nodiscard]] const Skin* findSkin(std::string_view name) const;
    [[nodiscard]] const Clip* findClip(std::string_view name) const;
};

struct LoadedSkeleton {
    std::shared_ptr<const SkeletonData> data; // null on failure
    std::string error;
};

// The size in pixels of a page's image. Asked only about pages whose size the atlas leaves out.
using PageMeasure = std::function<Size(const std::string& image)>;

[[nodiscard]] LoadedSkeleton loadSkeleton(std::string_view json, std::string_view atlas,
                                          const PageMeasure& measure = {});

} // namespace engine
