// Builds the animal and works out where its pins are.
#include "game/doctor/body.h"

#include "engine/skeleton/pose.h"

namespace pasture::doctor {

// Places the skeleton as the figure says and keeps a reference to that figure, which must outlive
// the body. Decals and computed points both get their offset from offsetOf, so a target lies where
// its decal is pinned.
Body::Body(Node& layer, const Figure& figure)
    : figure(figure),
      animal(placeOn(layer, make<Skeleton>(figure.skeleton, figure.loadScale),
                     {.at = figure.at, .scale = figure.mirrored ? Vec2{-fx, DS} : meanScale, .z = z})) {
    if (figure.shadow) {
        placeOn(animal, "FV_Char_Shadow_V1.png", *figure.shadow);
    }
    setMood(Mood::Unwell);
}

void Body::setMood(Mood mood) {
    const std::string_view skin = mood == Mood::Unwell ? "unwell" : "cured";
    // Without a skin of that name the animal keeps the one it wears.
    if (animal.data().findSkin(skin) != nullptr) {
        animal.setSkin(skin);
    }
}

Sprite& Body::addDecal(std::string_view file, const Pin& pin, const DecalLook& look) {
    CCSkeletonSprite& decal = CCSkeletonSprite::create(file, animal);
    decal.CanUpdateScaling(false);
    decal.CanUpdateRotation(look.turnsWithBone);
    decal.setScale(look.scale);
    decal.setRotation(look.rotation);
    decal.setVisible(look.visible);
    decal.AttachBone(pin.bone, offsetOf(pin), {}, look.rotation);
    return decal;
}

std::optional<Vec2> Body::pointOf(const Pin& pin) const {
    // An empty bone name and an unknown one end alike, in no point.
    const Bone* bone = pin.bone.empty() ? nullptr : animal.findBone(pin.bone);
    if (bone == nullptr) {
        return std::nullopt;
    }
    // The bone's position is in the skeleton's space; this transform adds the figure's place,
    // scale and mirroring.
    return animal.toParentTransform().apply(bone->worldPosition + offsetOf(pin));
}

Vec2 Body::offsetOf(const Pin& pin) const {
    return fittedOffset(animal, figure.fits, pin.bone, pin.offset);
}

} // namespace pasture::doctor
