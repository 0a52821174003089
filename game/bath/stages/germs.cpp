// Opens and closes the close-up of the germs.
#include "game/bath/stages/germs.h"

namespace pasture::bath {
namespace {

// Lets the comb open a close-up of the germs and completes the stage when a squash in it succeeds.
// Drags arrive in rub, which opens the popup once findsGerms agrees; while it is open, touches go
// to the popup instead of the tool icon. Closing it by the button or through closeOpenPopup leaves
// the patch visible and the stage unfinished.
constexpr int popupZ = 20;
constexpr float closingSeconds = 0.2F;

Sprite& addGermPatch(Skeleton& animal, const CombRule& rule) {
    if (rule.ridingPatch.decals.empty()) {
        return placeOn(animal, "phase2_henBath_Germs_on_body.png", attachedAt(rule.patchAt));
    }
    return *pinOn(animal, rule.ridingPatch).front();
}

} // namespace

CombStage::CombStage(Bath& bath, const Step& step, const CombRule& rule)
    : ToolStage(bath, step), rule(rule), GermPatch(addGermPatch(*bath.animal, rule)),
      popup(bath.add(make<GermPopup>(rule.popup), popupZ)) {}

bool CombStage::findsGerms() const {
    if (rule.landsAt) {
        return MoveItem.box().meets(bath.hintLayer->RoundIndication().box());
    }
    // The popup must be back at scale 0, so a comb over the patch opens nothing while the close-up
    // still has any width.
    return GermPatch.isVisible() && popup.scale().x == 0 &&
           GermPatch.box().holds(onAnimal(MoveItem.position()));
}

void CombStage::rub(Vec2 /*finger*/) {
    if (!findsGerms()) {
        return;
    }
    bath.hintLayer->HideRoundHint();
    icon.rest();
    if (rule.landsAt) {
        icon.pulse();
        MoveItem.setPosition(*rule.landsAt);
        // The comb stays on the landing point for 0.7 seconds before it is parked.
        MoveItem.run(delay(0.7F), placeAt(ParkedPosition));
        popup.open(0.5F);
    } else {
        MoveItem.setPosition(ParkedPosition);
        popup.open();
    }
}

void CombStage::touchBegan(Vec2 finger) {
    if (!PopupOpen()) {
        ToolStage::touchBegan(finger);
    } else if (popup.isCloseButtonAt(finger)) {
        audio().playEffect(rule.popup.closeSound);
        popup.close(0.1F, closingSeconds);
    } else if (popup.squashAt(bath.toWorld(finger))) {
        GermPatch.setVisible(false);
        popup.close(0.6F, closingSeconds);
        bath.completeStage();
    }
}

bool CombStage::closeOpenPopup() {
    if (!PopupOpen()) {
        return false;
    }
    popup.close(0, 0);
    return true;
}

} // namespace pasture::bath
