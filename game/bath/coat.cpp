// Pins the decals on, and rinses them off.
#include "game/bath/coat.h"

#include "game/app/scene_layer.h"

#include <algorithm>

namespace pasture::bath {
namespace {

constexpr int wettingStep = 10;
// Foam as faint as this has gone.
constexpr int lastTraceOfFoam = 20;

Decal fitted(Decal decal, const DecalSet& set, const Skeleton& animal) {
    decal.scale += set.scale;
    decal.offset = fittedOffset(animal, set.fits, decal.bone, decal.offset);
    return decal;
}

// True if none is left.
bool thin(const BoneDecals& foam, int step) {
    for (Sprite* blob : foam) {
        blob->setOpacity(blob->opacity() - step);
        if (blob->opacity() <= lastTraceOfFoam) {
            blob->setOpacity(0);
            blob->setVisible(false);
        }
    }
    return std::ranges::none_of(foam, &Node::isVisible);
}

} // namespace

BoneDecals pinOn(Skeleton& animal, const DecalSet& set, int opacity, float wait) {
    BoneDecals pinned;
    for (const Decal& decal : set.decals) {
        CCSkeletonSprite& sprite = CCSkeletonSprite::create(numbered(set.pictures, decal.picture), animal);
        sprite.setOpacity(opacity);
        sprite.setFlipX(set.mirrored || decal.mirrored);
        sprite.setRotation(decal.rotation);
        sprite.CanUpdateRotation(!set.steady && !decal.steady);

        const auto set_dirt_position = [&sprite, laid = fitted(decal, set, animal)] {
            sprite.AttachBone(laid.bone, laid.offset, {laid.scale, laid.scale}, laid.rotation);
        };
        if (wait > 0) {
            sprite.after(wait, set_dirt_position);
        } else {
            set_dirt_position();
        }
        pinned.push_back(&sprite);
    }
    return pinned;
}

Coat::Coat(Skeleton& animal, const CoatPlan& plan, float wait)
    : dirt(pinOn(animal, plan.dirt, 255, wait)), soapFoam(pinOn(animal, plan.soapFoam, 0, wait)),
      shampooFoam(pinOn(animal, plan.shampooFoam, 0, wait)), droplets(pinOn(animal, plan.droplets, 0, wait)) {
}

bool Coat::rinse(int step, int wetted) {
    for (Sprite* spot : dirt) {
        spot->setOpacity(0);
    }
    const bool soapGone = thin(soapFoam, step);
    const bool shampooGone = thin(shampooFoam, step);
    const bool clean = soapGone && shampooGone;
    for (int index = 0; Sprite * drop : droplets) {
        if (clean) {
            drop->setOpacity(255);
        } else if (index++ < wetted) {
            drop->setOpacity(drop->opacity() + wettingStep);
        }
    }
    return clean;
}

} // namespace pasture::bath
