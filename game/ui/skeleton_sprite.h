// A sprite that rides on one bone of a skeleton: a wound, a blob of foam, a basket.
#pragma once

#include "engine/scene/skeleton.h"
#include "engine/scene/sprite.h"

namespace pasture {

// Every tick it takes the bone's world position and world scale and, negated, the bone's own rotation, each
// plus its offset. The position offset is neither turned nor scaled by the bone.
class CCSkeletonSprite : public engine::Sprite {
public:
    CCSkeletonSprite(std::string_view file, engine::Skeleton& skeleton) : Sprite(file), skeleton(skeleton) {}

    // The sprite is added to the skeleton.
    static CCSkeletonSprite& create(std::string_view file, engine::Skeleton& skeleton);

    // With a bone that the skeleton lacks, the sprite stays where it is.
    void AttachBone(std::string_view name);
    void AttachBone(std::string_view name, engine::Vec2 offset);
    void AttachBone(std::string_view name, engine::Vec2 offset, engine::Vec2 scale, float rotation);
    // Takes its place now, without waiting for the next tick.
    void followBone();

    // A property that does not follow keeps whatever the scene last gave it.
    void CanUpdatePosition(bool on) { followsPosition = on; }
    void CanUpdateRotation(bool on) { followsRotation = on; }
    void CanUpdateScaling(bool on) { followsScale = on; }
    [[nodiscard]] bool GetAttachedPosition() const { return followsPosition; }
    [[nodiscard]] bool GetAttachedRotation() const { return followsRotation; }
    [[nodiscard]] bool GetAttachedScaling() const { return followsScale; }

    [[nodiscard]] engine::Skeleton& getSkeletonNode() const { return skeleton; }
    [[nodiscard]] const engine::Bone* GetBone() const { return bone; }
    [[nodiscard]] float GetOffsetX() const { return positionOffset.x; }
    [[nodiscard]] float GetOffsetY() const { return positionOffset.y; }
    [[nodiscard]] float GetOffsetScaleX() const { return scaleOffset.x; }
    [[nodiscard]] float GetOffsetScaleY() const { return scaleOffset.y; }
    [[nodiscard]] float GetOffsetRotation() const { return rotationOffset; }
    void SetOffsetPosition(engine::Vec2 offset) { positionOffset = offset; }
    void SetOffsetScaleX(float offset) { scaleOffset.x = offset; }
    void SetOffsetScaleY(float offset) { scaleOffset.y = offset; }
    void SetOffsetRotation(float degrees) { rotationOffset = degrees; }

private:
    void update(float /*seconds*/) override { followBone(); }

    engine::Skeleton& skeleton;
    const engine::Bone* bone = nullptr;
    engine::Vec2 positionOffset;
    engine::Vec2 scaleOffset;
    float rotationOffset = 0;
    bool followsPosition = true;
    bool followsRotation = true;
    bool followsScale = true;
};

} // namespace pasture
