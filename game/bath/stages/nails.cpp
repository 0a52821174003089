// Opens and closes the close-up of a paw.
#include "game/bath/stages/nails.h"

#include <algorithm>

namespace pasture::bath {
namespace {

// Lets the cutter find a nail on the animal, opens the close-up of that paw and takes the result
// back. rub picks the nail, OpenNailPopup stores its index and replaces the carried cutter with
// the popup, and pawDone uses that index to hide the nail. PawNails, rings and rule.nails share
// one index, so their order must agree. The stage completes when no nail on the animal is visible.
constexpr int nailZ = 3;
constexpr int popupZ = 100;
constexpr float closingSeconds = 0.5F;
constexpr float snipSoundSeconds = 0.26F;
constexpr float cutSeconds = 1.5F;
// The nails are looked for a little above the cutter's tip.
constexpr Vec2 aboveTip{0, I5_Width / 2};

} // namespace

NailStage::NailStage(Bath& bath, const Step& step, const NailRule& rule) : ToolStage(bath, step), rule(rule) {
    for (const PawNail& nail : rule.nails) {
        Sprite& sprite = placeOn(*bath.animal, nail.picture,
                                 {.offset = nail.at, .scale = unscaled * rule.nailScale, .z = nailZ});
        sprite.setFlipX(rule.mirrored);
        PawNails.push_back(&sprite);
        rings.push_back(&bath.addRingLayer());
    }
    // The listener is a private base, so the conversion has to be made here, inside the class;
    // make could not do it from a NailStage.
    NailPopup::Listener& listener = *this;
    popup = &bath.add(make<NailPopup>(rule.popup, listener), popupZ);
}

void NailStage::touchBegan(Vec2 finger) {
    ToolStage::touchBegan(finger);
    if (popup->pickCutter(finger)) {
        audio().playEffect("tap button.mp3");
    }
}

void NailStage::picked(Vec2 /*finger*/) {
    for (std::size_t nail = 0; nail < PawNails.size(); ++nail) {
        if (PawNails[nail]->isVisible()) {
            rings[nail]->RoundHint(rule.nails.at(nail).ring, 0);
        }
    }
}

void NailStage::drag(Vec2 finger) {
    if (PopupOpen()) {
        popup->dragCutter(finger);
    } else {
        ToolStage::drag(finger);
    }
}

void NailStage::rub(Vec2 finger) {
    const Vec2 tip = onAnimal(finger + rule.tip + aboveTip);
    for (std::size_t nail = 0; nail < PawNails.size(); ++nail) {
        if (PawNails[nail]->isVisible() && PawNails[nail]->box().holds(tip)) {
            OpenNailPopup(nail);
            // The first hit ends the search, so one move opens one close-up even where two boxes
            // overlap.
            return;
        }
    }
}

void NailStage::stow() {
    ToolStage::stow();
    std::ranges::for_each(rings, &HintAnimation::HideRoundHint);
}

std::string_view NailStage::praise() const {
    return popup->isCutterHeld() ? step.praise : std::string_view{};
}

// The bath's hand is not emptied here: the tool still counts as held, and drag passes the finger
// on to the popup's cutter.
void NailStage::OpenNailPopup(std::size_t nail) {
    WhichNailSelectToCut = nail;
    logDebug("WhichNailSelectToCut=%zu", nail + 1);
    stow();
    // This must follow stow, which has just put the cutter in its icon's slot.
    MoveItem.setPosition(ParkedPosition);
    icon.dim();
    popup->showPaw();
}

// The popup's cutter is dropped even after a cancelled touch, but closing needs a real lift on the
// button.
void NailStage::releaseInPopup(std::optional<Vec2> liftedAt) {
    popup->dropCutter();
    if (liftedAt && popup->isCloseButtonAt(*liftedAt)) {
        playButtonSound();
        closeNailPopup(closingSeconds);
    }
}

bool NailStage::closeOpenPopup() {
    if (!PopupOpen()) {
        return false;
    }
    closeNailPopup(0);
    return true;
}

// Before its time: the paw keeps its nail, the cuts made so far are lost, and the close-up says no more.
void NailStage::closeNailPopup(float seconds) {
    popup->hush();
    popup->putAway(seconds);
    icon.arm();
    bath.emptyHand();
    bath.hintLayer->BlinkHint(icon.hintPoint(), reminderAfter);
}

void NailStage::cutBegun() {
    bath.startToolSound(snipSoundSeconds);
    bath.SetTouchOffWithDuration(cutSeconds);
}

void NailStage::nailGone() {
    icon.arm();
    bath.animal->perform(rule.afterEachCut);
}

void NailStage::pawDone(int lastZoomNail) {
    logDebug("%dWhichNailSelectToCut=%zu", lastZoomNail, WhichNailSelectToCut + 1);
    logDebug("%d_%zu", lastZoomNail, WhichNailSelectToCut + 1);
    popup->putAway(closingSeconds);
    bath.emptyHand();
    bath.particleLayer->ShowParticle(false, rule.nails.at(WhichNailSelectToCut).burst, 0.55F);
    // The nail is hidden before the check below, which would otherwise still count it. With three
    // nails, the first two calls leave one visible and the third completes the stage.
    PawNails[WhichNailSelectToCut]->setVisible(false);
    if (std::ranges::none_of(PawNails, &Node::isVisible)) {
        bath.completeStage();
    }
}

} // namespace pasture::bath
