// Cleans the ears.
#include "game/bath/stages/ears.h"

#include <algorithm>

namespace pasture::bath {
namespace {

// Two ways of cleaning ears with a bud. EarRubStage wears the dirt away a little with each move
// over it and finishes when hardly any is left. EarDabStage pairs each dirt decal with an unseen
// target, and a touch there starts a short timer; EarToolComplete then removes that dirt and
// finishes the stage once no ear is dirty. The cleaning pointer marks the dab in progress.
constexpr float budSoundSeconds = 0.7F;
constexpr float dabSeconds = 0.3F;
// From an opacity of 255, the tenth rub leaves 85 and dirties the bud, and the fourteenth leaves
// 17, which counts as clean.
constexpr int rubStep = 17;
// By the opacity of the dirt that is left in the ear.
constexpr int budDirtyBelow = 100;
constexpr int earCleanBelow = 20;

} // namespace

EarRubStage::EarRubStage(Bath& bath, const Step& step, const EarRubRule& rule)
    : ToolStage(bath, step), rule(rule), dirt(placeOn(*bath.animal, rule.dirt, attachedAt(rule.dirtAt))) {}

void EarRubStage::rub(Vec2 finger) {
    // Hidden dirt is ignored, so rubbing on after the ear is clean cannot complete the stage a
    // second time.
    if (!dirt.isVisible() || !dirt.box().holds(onAnimal(finger + rule.tip))) {
        return;
    }
    bath.hintLayer->HideRoundHint();
    bath.startToolSound(budSoundSeconds);
    dirt.setOpacity(dirt.opacity() - rubStep);
    if (dirt.opacity() < budDirtyBelow) {
        MoveItem.setImage(rule.dirtyBud);
    }
    if (dirt.opacity() < earCleanBelow) {
        dirt.setVisible(false);
        stow();
        bath.completeStage();
    }
}

EarDabStage::EarDabStage(Bath& bath, const Step& step, const EarDabRule& rule)
    : ToolStage(bath, step), rule(rule), TipMarker(bath.addMarker(meanScale)) {
    for (Sprite* dirt : pinOn(*bath.animal, rule.dirt)) {
        // The number of ears built so far is the index of the next, so the rule needs an entry in
        // ears for each dirt decal; at throws if there are too few.
        const Ear& ear = rule.ears.at(ears.size());
        // It stays in view through the foam.
        dirt->setZ(1);
        Sprite& target =
            placeOn(bath, "phase3_sheepbathear-dirt.png", {.at = ear.target, .scale = meanScale, .z = 10});
        target.setVisible(false);
        // The first ear uses the bath's own hint layer and each further ear gets a new one, since
        // the rings of all dirty ears are shown together.
        ears.push_back({.dirt = dirt,
                        .EarTarget = &target,
                        .ringLayer = ears.empty() ? bath.hintLayer : &bath.addRingLayer(),
                        .ring = ear.ring});
    }
}

void EarDabStage::picked(Vec2 /*finger*/) {
    for (const DirtyEar& ear : ears) {
        // The dirt stays visible during its dab, so the ear being cleaned has to be left out by
        // name.
        if (ear.dirt->isVisible() && ear.dirt != cleaning) {
            ear.ringLayer->RoundHint(ear.ring, step.ringAfter);
        }
    }
}

// One ear at a time: further moves count for nothing until it is done.
void EarDabStage::rub(Vec2 finger) {
    TipMarker.setPosition(finger + rule.tip);
    const auto reached = std::ranges::find_if(ears, [this](const DirtyEar& ear) {
        return ear.dirt->isVisible() && ear.EarTarget->box().meets(TipMarker.box());
    });
    if (cleaning != nullptr || reached == ears.end()) {
        return;
    }
    cleaning = reached->dirt;
    hideRings();
    bath.startToolSound(budSoundSeconds);
    MoveItem.setImage(rule.dirtyBud);
    scheduleOnce(&EarDabStage::EarToolComplete, dabSeconds);
}

void EarDabStage::EarToolComplete() {
    // The dirt must be hidden before the check below, or the last ear would still count as dirty
    // and the stage would not finish.
    cleaning->setVisible(false);
    cleaning = nullptr;
    MoveItem.setImage(step.item.picture);
    icon.rest();
    putAway();
    if (std::ranges::none_of(ears, &Node::isVisible, &DirtyEar::dirt)) {
        bath.hintLayer->HideHint();
        bath.completeStage();
    }
}

void EarDabStage::stow() {
    ToolStage::stow();
    hideRings();
}

void EarDabStage::hideRings() {
    for (const DirtyEar& ear : ears) {
        ear.ringLayer->HideRoundHint();
    }
}

} // namespace pasture::bath
