// Cuts the nails of the close-up.
#include "game/bath/popups/nail_popup.h"

namespace pasture::bath {
namespace {

// Plays the cutting of the nails on the zoomed paw. showPaw resets the view, pickCutter takes hold
// of the cutter, and dragCutter moves it until the hidden TipMarker meets a visible nail. beginCut
// then makes the first snip and starts a timer, whose ticks in NailCutAction make the second and
// third by following each nail's state. removeNail tells the listener of each nail, and of the
// whole paw after the last.
constexpr const char* longNail = "Phase2_CatBathView_Nail_Cut_View_Nail_1_full.png";
constexpr const char* cutNail = "Phase2_CatBathView_Nail_Cut_View_Nail_1_cut.png";
constexpr const char* openCutter = "Phase2_BathView_Nail_Cut_View_Nail_Cutter_open.png";
constexpr const char* shutCutter = "Phase2_BathView_Nail_Cut_View_Nail_Cutter_close.png";

constexpr std::array<DesignPoint, 3> nailPlaces{{{551, 437}, {477, 442}, {405, 454}}};
constexpr DesignPoint cutterHome{673, 450};
constexpr DesignPoint besideCutter{705, 395};
// Where the cutter stands while its jaws are round a nail.
constexpr DesignPoint cutterFromNail{80, 30};

constexpr Placement onPaw(DesignPoint at) {
    return {.at = at, .scale = meanScale, .z = 2};
}

} // namespace

// The plan and the listener are held by reference, so both must outlive the close-up.
NailPopup::NailPopup(const NailPopupPlan& plan, Listener& listener)
    : ZoomPopup(*plan.flag, plan.openScale), plan(plan), listener(listener) {
    placeOn(*this, "Phase2_CatBathView_Nail_Cut_View_Background_i-pad.png",
            {.at = {507, 382}, .scale = unscaled});
    placeOn(*this, plan.paw, onPaw(layoutCentre));
    closeButton = &placeOn(*this, "Phase2_BathView_Nail_Cut_View_Close_Button.png", onPaw({333, 678}));
    for (const DesignPoint at : nailPlaces) {
        nails.push_back({.sprite = &placeOn(*this, longNail, onPaw(at)),
                         .clippings = &placeOn(*this, make<Particles>("Eye_Bro_Fall.plist"), onPaw(at)),
                         .ring = &add(HintAnimation::create(), 5)});
    }
    ZoomCutter = &placeOn(*this, openCutter, onPaw(cutterHome));
    TipMarker = &placeOn(*this, "close.png", {.offset = ParkedPosition, .scale = axisScale * 1.2F});
    TipMarker->setVisible(false);
    hint = &add(HintAnimation::create(), 5);
}

void NailPopup::showPaw() {
    open();
    for (const ZoomNail& nail : nails) {
        nail.sprite->setVisible(true);
        nail.sprite->setImage(longNail);
    }
    ZoomnailCut = 0;
    ZoomCutter->setPosition(cutterHome);
    hint->BlinkHint(besideCutter, 0.7F);
}

void NailPopup::putAway(float seconds) {
    cutterHeld = false;
    hideRings();
    close(0, seconds);
    dropCutUnderWay();
}

// Closed before its time, the paw keeps the nail that was being cut: its next snips never come.
void NailPopup::dropCutUnderWay() {
    unschedule(&NailPopup::NailCutAction);
    // NailCutAction serves the first nail it finds part-way through. If nail 1 stayed at
    // SnippedOnce, a later cut of nail 2 would spend its ticks on nail 1 instead.
    for (ZoomNail& nail : nails) {
        if (nail.state != ZoomNailState::Gone) {
            nail.state = ZoomNailState::Untouched;
        }
    }
}

bool NailPopup::isCloseButtonAt(Vec2 finger) const {
    return isReady() && closeButton->box().holds(finger);
}

bool NailPopup::pickCutter(Vec2 finger) {
    // isOpen turns false as soon as closing starts, so the cutter cannot be picked up while the
    // paw shrinks, even if its scale is still above readyScale.
    if (!isReady() || !ZoomCutter->box().holds(finger)) {
        return false;
    }
    cutterHeld = true;
    hint->HideHint();
    for (const ZoomNail& nail : nails) {
        if (nail.sprite->isVisible()) {
            nail.ring->RoundHint(nail.sprite->position(), 0);
        }
    }
    return true;
}

void NailPopup::dragCutter(Vec2 finger) {
    if (!cutterHeld) {
        return;
    }
    hint->HideHint();
    ZoomCutter->setPosition(finger + plan.cutter);
    TipMarker->setPosition(finger + plan.tip);
    for (ZoomNail& nail : nails) {
        // A finished nail is hidden but stays in the list, so the visibility test keeps it from
        // being cut again. The first nail touched ends the search, and one move never begins two
        // cuts.
        if (nail.sprite->isVisible() && nail.sprite->box().meets(TipMarker->box())) {
            beginCut(nail);
            return;
        }
    }
}

void NailPopup::dropCutter() {
    if (cutterHeld) {
        cutterHeld = false;
        hideRings();
        hint->BlinkHint(besideCutter, 0);
        ZoomCutter->setPosition(cutterHome);
    }
}

void NailPopup::beginCut(ZoomNail& nail) {
    hideRings();
    listener.cutBegun();
    ZoomCutter->setPosition(nail.sprite->position() + cutterFromNail);
    snip();
    nail.sprite->setImage(cutNail);
    nail.state = ZoomNailState::SnippedOnce;
    schedule(&NailPopup::NailCutAction, {.interval = 0.5F, .repeat = 2, .delay = 0.2F});
}

// Each tick advances one nail by one state and returns. Say nail 1 is gone and nail 2 has just
// been begun: the loop passes nail 1, number reaches 2, and this tick snips and speaks; the next
// tick finds SnippedTwice and removes nail 2.
void NailPopup::NailCutAction() {
    constexpr int middleNail = 2;
    for (int number = 1; ZoomNail & nail : nails) {
        if (nail.state == ZoomNailState::SnippedOnce) {
            snip();
            nail.clippings->restart();
            nail.state = ZoomNailState::SnippedTwice;
            if (number == middleNail) {
                speak("DO IT CAREFULLY .mp3");
            }
            return;
        }
        if (nail.state == ZoomNailState::SnippedTwice) {
            snip();
            removeNail(nail, number);
            return;
        }
        ++number;
    }
}

void NailPopup::removeNail(ZoomNail& nail, int number) {
    nail.sprite->setVisible(false);
    nail.state = ZoomNailState::Gone;
    hint->BlinkHint(besideCutter, 0.6F);
    // The cutter lingers at the nail for half a second before it goes home.
    ZoomCutter->run(delay(0.5F), placeAt(cutterHome));
    listener.nailGone();
    // The listener gets the position of the nail cut last, not the count: cutting nails 3, 1 and
    // then 2 ends in pawDone(2).
    if (++ZoomnailCut == nails.size()) {
        logDebug("%dZoomnailCut=%zu", number, ZoomnailCut);
        listener.pawDone(number);
    }
}

void NailPopup::snip() {
    ZoomCutter->run(animate({openCutter, shutCutter, openCutter}, 0.05F));
}

void NailPopup::hideRings() {
    for (const ZoomNail& nail : nails) {
        nail.ring->HideRoundHint();
    }
}

} // namespace pasture::bath
