// Picking a tool up, carrying it and putting it away.
#include "game/bath/stages/stage.h"

#include <utility>

namespace pasture::bath {
namespace {

// Moves a tool from its panel icon into the hand and back. begin arms the icon, a touch on it
// leads to pickUp, and each drag carries the tool before rubbing, so rub sees its new position.
// stow hides the sprite, putAway also stops the sound and empties the hand, and handOver then
// completes the stage. The one sprite is reused for every pick.
Sprite& addMoveItem(Bath& bath, const MoveItemPlan& item) {
    Sprite& sprite = placeOn(bath, item.picture,
                             {.offset = ParkedPosition,
                              .scale = item.scale,
                              .z = 1000,
                              .anchor = item.anchor,
                              .rotation = item.rotation});
    sprite.setFlipX(item.flipped);
    sprite.setVisible(false);
    return sprite;
}

} // namespace

ToolStage::ToolStage(Bath& bath, const Step& step)
    : Stage(bath, step), icon(bath.tools.iconOf(step)), MoveItem(addMoveItem(bath, step.item)) {}

void ToolStage::begin(float hintAfter) {
    icon.arm();
    icon.pulse();
    bath.hintLayer->BlinkHint(icon.hintPoint(), hintAfter);
}

void ToolStage::touchBegan(Vec2 finger) {
    if (!PopupOpen() && icon.isArmed() && icon.box().holds(finger)) {
        pickUp(finger);
    }
}

void ToolStage::pickUp(Vec2 finger) {
    logDebug("selectedTool=%d", icon.tool);
    // Read before take, which moves an icon that is still sliding in to its slot.
    const Vec2 PickPoint = icon.position();
    icon.take();
    bath.hold(*this);
    bath.TapSound();
    // bath.prompt is asked at each pick until it first returns true, then no more.
    PromptPlayed = PromptPlayed || bath.prompt(step);
    if (step.ring) {
        bath.hintLayer->RoundHint(*step.ring, step.ringAfter);
    }

    const MoveItemPlan& item = step.item;
    if (item.start != MoveItemPlan::Start::WhereItWas) {
        MoveItem.setPosition((item.start == MoveItemPlan::Start::AtIcon ? PickPoint : finger) +
                             item.startOffset);
    }
    MoveItem.setVisible(true);
    MoveItem.setZ(item.z);
    picked(finger);
}

void ToolStage::drag(Vec2 finger) {
    if (!PopupOpen()) {
        bath.panel->HidePanel();
        carry(finger);
        rub(finger);
    }
}

void ToolStage::stow() {
    // A delayed move still running, such as the comb's return to its parking place, would
    // otherwise shift the sprite after it is put in the slot.
    MoveItem.stopAllActions();
    MoveItem.setPosition(icon.SlotPosition);
    MoveItem.setVisible(false);
    bath.hintLayer->HideRoundHint();
}

void ToolStage::praiseFirstRub() {
    if (!std::exchange(rubbed, true)) {
        bath.praiseSoon();
    }
}

void ToolStage::putAway() {
    stow();
    bath.stopToolSound();
    bath.emptyHand();
}

void ToolStage::handOver() {
    putAway();
    bath.completeStage();
}

} // namespace pasture::bath
