// One figure's state over shared skeleton data: where its bones are and what its slots show.
#pragma once

#include "engine/skeleton/skeleton_data.h"

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

struct Bone {
    BonePlacement local; // before the load scale
    // The rest is measured from the skeleton's origin and set by Pose::updateWorld.
    Vec2 worldPosition;      // with the load scale
    float worldRotation = 0; // degrees, anticlockwise
    Vec2 worldScale{1, 1};   // without the load scale
    Transform world;         // with the load scale
};

struct Slot {
    Color color;
    AttachmentKey attachment = noAttachment;
};

// A picture ready to draw. Both arrays run bottom left, bottom right, top right, top left.
struct PosedQuad {
    std::size_t page = 0;        // in SkeletonData::pages
    std::array<Vec2, 4> corners; // from the skeleton's origin
    std::array<Vec2, 4> texels;  // 0 to 1 across the page, from its top left
    Color color;
    bool additive = false;
};

class Pose {
public:
    // Starts in the setup pose. `data` is not null.
    explicit Pose(std::shared_ptr<const SkeletonData> data, float loadScale = 1);

    [[nodiscard]] const SkeletonData& data() const { return *shared; }

    // Bones, attachments, slot colours and draw order.
    void setToSetupPose();
    // An unknown skin changes nothing and gives false.
    bool setSkin(std::string_view name);
    // Works out the bones' world values. Call it after Tracks::apply.
    void updateWorld();

    // In the order of the data's bones and slots. Their addresses last as long as the pose.
    [[nodiscard]] std::span<Bone> bones() { return boneStates; }
    [[nodiscard]] std::span<const Bone> bones() const { return boneStates; }
    [[nodiscard]] std::span<Slot> slots() { return slotStates; }
    // Null for an unknown name.
    [[nodiscard]] const Bone* findBone(std::string_view name) const;
    [[nodiscard]] Slot* findSlot(std::string_view name);
    void setDrawOrder(const std::vector<std::size_t>& slots) { drawOrder = slots; }

    // Replaces the contents of `quads` with what is to be seen, back to front.
    void collectQuads(std::vector<PosedQuad>& quads) const;
    // Around every attached picture, clear ones included.
    [[nodiscard]] Rect boundingBox() const;

private:
    [[nodiscard]] const Attachment* attachmentOf(std::size_t slot) const;
    [[nodiscard]] std::array<Vec2, 4> cornersOf(std::size_t slot, const Attachment& attachment) const;

    std::shared_ptr<const SkeletonData> shared;
    float scale;
    const Skin* skin;
    std::vector<Bone> boneStates;
    std::vector<Slot> slotStates;
    std::vector<std::size_t> drawOrder;
};

} // namespace engine
