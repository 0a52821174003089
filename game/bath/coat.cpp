// Pins the decals on, draws the foam as the child works it up, and rinses them off.
#include "game/bath/coat.h"

#include "engine/render/canvas.h"
#include "game/app/scene_layer.h"

#include <algorithm>
#include <functional>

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

// A blob of foam, whose opacity tells how far it has been worked up. Until it is first full it is a thin
// first coat: see-through and smaller, so that a child sees at a glance where the soap must still go. Once
// full it is the thick white foam, which fades as the shower thins it.
class FoamBlob : public CCSkeletonSprite {
public:
    using CCSkeletonSprite::CCSkeletonSprite;

private:
    // How much of the thick foam's cover, and of its size, a first coat shows.
    static constexpr float coatCover = 0.45F;
    static constexpr float coatSize = 0.8F;
    static constexpr int full = 255;

    void update(float /*seconds*/) override {
        followBone();
        thick = thick || opacity() >= full;
    }

    void draw(Canvas& canvas, const Transform& toWorld) const override {
        if (thick) {
            Sprite::draw(canvas, toWorld);
            return;
        }
        if (!picture().texture) {
            return;
        }
        const Vec2 middle{size().width / 2, size().height / 2};
        const Transform shrunk{
            .a = coatSize, .d = coatSize, .tx = middle.x * (1 - coatSize), .ty = middle.y * (1 - coatSize)};
        const Color tint = color();
        const auto cover = static_cast<std::uint8_t>(static_cast<float>(opacity()) * coatCover);
        canvas.drawPicture(*picture().texture, toWorld * shrunk,
                           {.color = {tint.r, tint.g, tint.b, cover}, .flipX = isFlippedX()});
    }

    bool thick = false;
};

using Maker = std::function<CCSkeletonSprite&(std::string_view file, Skeleton& animal)>;

BoneDecals pinWith(const Maker& maker, Skeleton& animal, const DecalSet& set, int opacity, float wait) {
    BoneDecals pinned;
    for (const Decal& decal : set.decals) {
        CCSkeletonSprite& sprite = maker(numbered(set.pictures, decal.picture), animal);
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

// Foam starts as nothing, and rises where the child rubs.
BoneDecals pinFoamOn(Skeleton& animal, const DecalSet& set, float wait) {
    const auto blob = [](std::string_view file, Skeleton& skeleton) -> CCSkeletonSprite& {
        return skeleton.add(make<FoamBlob>(file, skeleton));
    };
    return pinWith(blob, animal, set, 0, wait);
}

} // namespace

BoneDecals pinOn(Skeleton& animal, const DecalSet& set, int opacity, float wait) {
    return pinWith(&CCSkeletonSprite::create, animal, set, opacity, wait);
}

Coat::Coat(Skeleton& animal, const CoatPlan& plan, float wait)
    : dirt(pinOn(animal, plan.dirt, 255, wait)), soapFoam(pinFoamOn(animal, plan.soapFoam, wait)),
      shampooFoam(pinFoamOn(animal, plan.shampooFoam, wait)),
      droplets(pinOn(animal, plan.droplets, 0, wait)) {}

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
