// Cools the swelling.
#include "game/bath/stages/ice_bag.h"

#include "engine/scene/particles.h"

#include <cmath>

namespace pasture::bath {
namespace {

constexpr float bagSoundSeconds = 0.96F;
constexpr float touchOffSeconds = 0.8F;
constexpr float coolingSeconds = 0.9F;

} // namespace

IceBagStage::IceBagStage(Bath& bath, const Step& step, const IceBagRule& rule)
    : ToolStage(bath, step), rule(rule), swelling(*pinOn(*bath.animal, rule.swelling).front()) {
    if (rule.frosty) {
        frost = &placeOn(MoveItem, make<Particles>("headach.plist"), attachedAt({60, 20}, -1));
        frost->setVisible(false);
    }
}

void IceBagStage::picked(Vec2 /*finger*/) {
    if (!step.ring) {
        bath.hintLayer->RoundHint(swelling.positionIn(bath), step.ringAfter);
    }
}

bool IceBagStage::findsSwelling(Vec2 finger) const {
    if (!rule.snapsTo) {
        return swelling.box().holds(onAnimal(finger));
    }
    // The layer's shift is made up for in the skeleton's smaller units, so the bag cools left of its middle.
    const Vec2 shift{std::copysign(I5_Width, bath.animal->scale().x), 0};
    return swelling.box().holds(bath.animal->toLocal(MoveItem.position()) + shift);
}

// Touch comes back just before the stage ends, and a move or a release in that gap must not disturb it.
void IceBagStage::rub(Vec2 finger) {
    if (isScheduled(&IceBagStage::IceBadDoneAction) || !findsSwelling(finger)) {
        return;
    }
    bath.startToolSound(bagSoundSeconds);
    bath.hintLayer->HideRoundHint();
    bath.SetTouchOffWithDuration(touchOffSeconds);
    MoveItem.setPosition(rule.snapsTo ? Vec2(*rule.snapsTo) : swelling.positionIn(bath) + rule.beside);
    if (frost != nullptr) {
        frost->setVisible(true);
    }
    if (!rule.voice.empty()) {
        audio().playEffect(rule.voice);
    }
    bath.animal->perform(rule.relief);
    scheduleOnce(&IceBagStage::IceBadDoneAction, coolingSeconds);
}

void IceBagStage::IceBadDoneAction() {
    swelling.setVisible(false);
    handOver();
}

} // namespace pasture::bath
