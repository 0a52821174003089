// Follows the bone.
#include "game/ui/skeleton_sprite.h"

#include "engine/base/log.h"
#include "engine/skeleton/pose.h"
#include "game/app/design.h"

namespace pasture {

// The sprite joins the skeleton, AttachBone looks up a bone and stores offsets, and followBone
// combines the two. The longer AttachBone overloads call the shorter ones, and a shorter one
// leaves the offsets it does not take as they were.
CCSkeletonSprite& CCSkeletonSprite::create(std::string_view file, Skeleton& skeleton) {
    return skeleton.add(make<CCSkeletonSprite>(file, skeleton));
}

void CCSkeletonSprite::AttachBone(std::string_view name) {
    // A failed lookup also drops the bone followed so far.
    bone = skeleton.findBone(name);
    if (bone == nullptr) {
        logDebug("Assert failed: %s", "Argument must be non-NULL, Can not find Bone");
    }
}

void CCSkeletonSprite::AttachBone(std::string_view name, Vec2 offset) {
    AttachBone(name);
    positionOffset = offset;
}

void CCSkeletonSprite::AttachBone(std::string_view name, Vec2 offset, Vec2 scale, float rotation) {
    AttachBone(name, offset);
    scaleOffset = scale;
    rotationOffset = rotation;
}

void CCSkeletonSprite::followBone() {
    if (bone == nullptr) {
        return;
    }
    if (followsScale) {
        // The offset is added, not multiplied: a bone at 1 with an offset of -0.25 gives 0.75.
        setScale(bone->worldScale + scaleOffset);
    }
    if (followsRotation) {
        // Bones turn anticlockwise, nodes clockwise.
        setRotation(rotationOffset - bone->local.rotation);
    }
    if (followsPosition) {
        setPosition(bone->worldPosition + positionOffset);
    }
}

} // namespace pasture
