// Carries bones from their parents' space into the skeleton's, and pictures with them.
#include "engine/skeleton/pose.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

// Keeps each bone's local placement, each slot's colour and attachment, and the draw order, all
// over data that other poses may share. Local placements change first, through the setup pose or a
// clip; updateWorld then derives the world transforms, and collectQuads and boundingBox carry
// picture corners through those. Without updateWorld in between, they would still see the old
// bones. Slot, skin and draw order changes need no such step. The data must have at least one
// skin.
Pose::Pose(std::shared_ptr<const SkeletonData> data, float loadScale)
    : shared(std::move(data)), scale(loadScale), skin(&shared->skins.front()),
      boneStates(shared->bones.size()), slotStates(shared->slots.size()), drawOrder(shared->slots.size()) {
    setToSetupPose();
}

void Pose::setToSetupPose() {
    for (std::size_t bone = 0; bone < boneStates.size(); ++bone) {
        boneStates[bone].local = shared->bones[bone].setup;
    }
    for (std::size_t slot = 0; slot < slotStates.size(); ++slot) {
        slotStates[slot] = {.color = shared->slots[slot].color, .attachment = shared->slots[slot].attachment};
    }
    // Slots are drawn in the order of the data until a clip sets another.
    std::iota(drawOrder.begin(), drawOrder.end(), 0);
    updateWorld();
}

bool Pose::setSkin(std::string_view name) {
    const Skin* found = shared->findSkin(name);
    // The pointer leads into the shared data, which this pose keeps alive.
    skin = found != nullptr ? found : skin;
    return found != nullptr;
}

// Turns add up and scales multiply along a chain, each on its own, so a picture never shears.
void Pose::updateWorld() {
    // The load scale enters through the origin's transform alone; its worldScale stays 1, so bones
    // report their scale without it.
    const Bone origin{.world = {.a = scale, .d = scale}};
    for (std::size_t index = 0; index < boneStates.size(); ++index) {
        const BoneData& data = shared->bones[index];
        // The parent's world values are read in the same pass, so parents must come before their
        // children in the data.
        const Bone& parent = data.parent ? boneStates[*data.parent] : origin;
        Bone& bone = boneStates[index];
        const Vec2 inherited = data.inheritsScale ? parent.worldScale : Vec2{1, 1};
        // The position goes through the parent's whole transform, even for a bone that does not
        // inherit its rotation or scale. Those settings affect only the bone's own axes.
        bone.worldPosition = parent.world.apply(bone.local.position);
        bone.worldRotation = bone.local.rotation + (data.inheritsRotation ? parent.worldRotation : 0);
        bone.worldScale = {inherited.x * bone.local.scale.x, inherited.y * bone.local.scale.y};

        // The load scale is multiplied in once per bone, from unscaled values, so it does not pile
        // up along a chain. A turn of 90 with scale 2 by 1 and load scale 0.5 gives a = 0, b = 1,
        // c = -0.5 and d = 0.
        const float cosine = std::cos(radians(bone.worldRotation)) * scale;
        const float sine = std::sin(radians(bone.worldRotation)) * scale;
        bone.world = {.a = cosine * bone.worldScale.x,
                      .b = sine * bone.worldScale.x,
                      .c = -sine * bone.worldScale.y,
                      .d = cosine * bone.worldScale.y,
                      .tx = bone.worldPosition.x,
                      .ty = bone.worldPosition.y};
    }
}

const Bone* Pose::findBone(std::string_view name) const {
    const std::optional<std::size_t> index = shared->findBone(name);
    return index ? &boneStates[*index] : nullptr;
}

Slot* Pose::findSlot(std::string_view name) {
    const std::optional<std::size_t> index = shared->findSlot(name);
    return index ? &slotStates[*index] : nullptr;
}

void Pose::collectQuads(std::vector<PosedQuad>& quads) const {
    quads.clear();
    for (const std::size_t slot : drawOrder) {
        const Attachment* attachment = attachmentOf(slot);
        // A slot whose colour is fully clear is left out here, though boundingBox still counts it.
        if (attachment != nullptr && slotStates[slot].color.a > 0) {
            quads.push_back({.page = attachment->page,
                             .corners = cornersOf(slot, *attachment),
                             .texels = attachment->texels,
                             .color = slotStates[slot].color,
                             .additive = shared->slots[slot].additive});
        }
    }
}

Rect Pose::boundingBox() const {
    constexpr float far = std::numeric_limits<float>::max();
    // The box starts inside out, so the first corner sets all four sides.
    Vec2 low{far, far};
    Vec2 high{-far, -far};
    for (const std::size_t slot : drawOrder) {
        if (const Attachment* attachment = attachmentOf(slot)) {
            for (const Vec2 corner : cornersOf(slot, *attachment)) {
                low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
                high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
            }
        }
    }
    // Still inside out means that no slot had a picture, and the box is empty.
    return low.x > high.x ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

// What the current skin lacks comes from the default one.
const Attachment* Pose::attachmentOf(std::size_t slot) const {
    const AttachmentKey key = slotStates[slot].attachment;
    for (const Skin* source : {skin, &shared->skins.front()}) {
        // The key noAttachment is the largest possible value, so the range check turns it away. A
        // skin may also have a gap at a valid key, and then the default skin is asked.
        if (key < source->attachments.size() && source->attachments[key]) {
            return &*source->attachments[key];
        }
    }
    return nullptr;
}

std::array<Vec2, 4> Pose::cornersOf(std::size_t slot, const Attachment& attachment) const {
    const Transform& world = boneStates[shared->slots[slot].bone].world;
    // The corners are copied, because the attachment belongs to the shared data. They start out in
    // the space of the slot's bone and keep their order.
    std::array<Vec2, 4> corners = attachment.corners;
    for (Vec2& corner : corners) {
        corner = world.apply(corner);
    }
    return corners;
}

} // namespace engine
