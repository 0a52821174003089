// Lays out the germs and squashes them.
#include "game/bath/popups/germ_popup.h"

namespace pasture::bath {
namespace {

// Six germs bob in front of a patch of skin until taps squash them. The constructor places the
// sprites and starts their movement; squashAt turns a window point into the popup's own
// coordinates, tests it against the germs still alive and counts hits in GermCount. Neither that
// count nor the alive flags are reset here, so progress outlasts a closing.
constexpr std::array<DesignPoint, 6> germPlaces{
    {{708, 149}, {425, 513}, {354, 134}, {458, 338}, {642, 309}, {615, 497}}};

Action bobbing(DesignPoint home) {
    const float upSeconds = 0.45F + 0.2F * dice().fraction();
    const float downSeconds = 0.45F + 0.2F * dice().fraction();
    return forever(moveTo(upSeconds, home + DesignPoint{0, 100}), moveTo(downSeconds, home));
}

} // namespace

GermPopup::GermPopup(const GermPopupPlan& plan) : ZoomPopup(*plan.flag, 1) {
    placeOn(*this, plan.backdrop, {.at = layoutCentre, .scale = plan.backdropScale});
    placeOn(*this, plan.skin, {.at = layoutCentre});
    closeButton = &placeOn(*this, "phase2_henBath_Close-Button.png", {.at = {796, 670}});
    for (const DesignPoint home : germPlaces) {
        // The size before the push is this germ's index: with two kinds the six are numbered 1, 2,
        // 1, 2, 1, 2.
        const std::string name = plan.germs + std::to_string(germs.size() % plan.kinds + 1);
        Sprite& sprite = placeOn(*this, name + "_Whole.png", {.at = home, .scale = meanScale});
        sprite.run(bobbing(home));
        germs.push_back({.sprite = &sprite, .squashedPicture = name + "_Dead.png"});
    }
}

bool GermPopup::squashAt(Vec2 windowPoint) {
    const Vec2 point = toLocal(windowPoint);
    for (Germ& germ : germs) {
        if (germ.alive && germ.sprite->box().holds(point)) {
            audio().playEffect("insect kill.mp3");
            germ.alive = false;
            // The endless bobbing has to end here, or it would go on moving the squashed picture.
            germ.sprite->stopAllActions();
            germ.sprite->setImage(germ.squashedPicture);
            germ.sprite->run(delay(0.5F), hide());
            ++GermCount;
        }
    }
    return GermCount == germs.size();
}

} // namespace pasture::bath
