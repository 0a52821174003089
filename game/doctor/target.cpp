// The marker and its ring.
#include "game/doctor/target.h"

#include "game/ui/motions.h"

namespace pasture::doctor {
namespace {

// Makes a tool's target out of a marker, which is the hit area, and a pulsing ring, which may be a
// second sprite on a bone. The marker's opacity doubles as the state: while it is Armed the target
// is pending, and after markDone() neither show() nor isMetBy() responds.
void dressAsRing(Sprite& ring, float unit, const Rings& rings) {
    ring.setVisible(false);
    ring.run(forever(pulse(0.7F, unscaled * (unit * 0.9F), unscaled * (unit * 1.2F))));
    if (rings.red) {
        ring.setColor({255, 0, 0});
    }
}

} // namespace

Target::Target(Node& layer, Body& body, const Rings& rings, const Site& site) : site(site) {
    const bool ringOnBone = rings.onBones && !site.pin.bone.empty();
    // With a ring on the bone, the marker goes behind the background and serves only as hit area.
    TargetMarker =
        &placeOn(layer, "RoundIndication.png",
                 {.scale = meanScale * 1.2F, .z = ringOnBone ? behindBackground : inFrontOfAnimal});
    dressAsRing(*TargetMarker, DS, rings);
    if (ringOnBone) {
        BoneMarker = &body.addDecal("RoundIndication.png", site.pin, {.scale = unscaled * rings.scaleOnBone});
        // Over the decals of tools that are set up later.
        BoneMarker->setZ(1);
        dressAsRing(*BoneMarker, 1, rings);
    }
    freeze(body);
}

void Target::freeze(const Body& body) {
    const std::optional<Vec2> pinned = body.pointOf(site.pin);
    // Aim shifts only a pinned point; a site whose pin gives none uses fixed as it stands.
    TargetPoint = pinned ? *pinned + site.aim : Vec2(site.fixed);
}

void Target::show() {
    if (!isPending()) {
        return;
    }
    TargetMarker->setPosition(TargetPoint);
    TargetMarker->setVisible(true);
    if (BoneMarker != nullptr) {
        BoneMarker->setVisible(true);
    }
}

void Target::hide() {
    TargetMarker->setVisible(false);
    if (BoneMarker != nullptr) {
        BoneMarker->setVisible(false);
    }
}

void Target::markDone(int opacity) {
    hide();
    TargetMarker->setOpacity(opacity);
}

} // namespace pasture::doctor
