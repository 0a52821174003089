// Dries the animal.
#include "game/bath/stages/towel.h"

namespace pasture::bath {
namespace {

constexpr float rubSoundSeconds = 0.7F;

} // namespace

void TowelStage::begin(float hintAfter) {
    ToolStage::begin(hintAfter);
    schedule(&TowelStage::BlinkWaterDot, rule.glisten);
}

void TowelStage::end() {
    ToolStage::end();
    unschedule(&TowelStage::BlinkWaterDot);
    for (Sprite* drop : bath.coat.droplets) {
        drop->setVisible(false);
    }
}

// The drops are measured in the window and the towel in the layer, so it wipes a little left of its picture.
void TowelStage::rub(Vec2 /*finger*/) {
    const BoneDecals& droplets = bath.coat.droplets;
    for (Sprite* drop : droplets) {
        if (!drop->isVisible() || !MoveItem.box().holds(bath.animal->toWorld(drop->position()))) {
            continue;
        }
        drop->setOpacity(drop->opacity() - rule.step);
        praiseFirstRub();
        bath.startToolSound(rubSoundSeconds);
        if (drop->opacity() >= rule.dryBelow) {
            continue;
        }
        drop->setVisible(false);
        logDebug("IsDoneWater=%zu", ++IsDoneWater);
        // Nobody has to hunt for the last one.
        if (IsDoneWater + 1 >= droplets.size()) {
            logDebug("DONE");
            handOver();
            return;
        }
    }
}

void TowelStage::BlinkWaterDot() {
    for (const Sprite* drop : bath.coat.droplets) {
        if (drop->isVisible()) {
            dice().pick(bath.coat.droplets)->run(fadeTo(1, 0), fadeTo(1, 255));
        }
    }
}

} // namespace pasture::bath
