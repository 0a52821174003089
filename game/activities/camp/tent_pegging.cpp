// Pegging out the tent: how a piece is brought to a corner, and what the sticks and the nails do there.
#include "engine/scene/progress_bar.h"
#include "game/activities/camp/tent.h"
#include "game/activities/camp/tent_layout.h"
#include "game/ui/pointing_hand.h"

#include <algorithm>

namespace pasture {
namespace {

// A nail is small enough to vanish under a finger.
constexpr DesignPoint nailAboveFinger{0, 100};
constexpr Timing nailPulses{.interval = 0.5F};

} // namespace

// The count is for the current stage only, because beginStage clears the marks.
std::size_t Phase1_TentVIew::cornersServed() const {
    return static_cast<std::size_t>(std::ranges::count_if(corners, &Corner::served));
}

// The same four corners serve for sticks, nails and strikes. With the old marks left set,
// carryToCorner would find no free corner in the new stage.
void Phase1_TentVIew::beginStage(Stage stage) {
    TentStage = stage;
    for (Corner& corner : corners) {
        corner.served = false;
    }
}

// The nails lie close enough for their boxes to overlap; the first one wins.
Phase1_TentVIew::Piece* Phase1_TentVIew::pieceAt(Pieces& pieces, Vec2 point) {
    for (Piece& piece : pieces) {
        if (!piece.fixed && isArmedAt(*piece.sprite, point)) {
            logDebug("Stick_select=%d", piece.number);
            return &piece;
        }
    }
    return nullptr;
}

void Phase1_TentVIew::takeInHand(Sprite& piece, Vec2 finger) {
    audio().playEffect("tap button.mp3");
    // Opacity doubles as a flag here: it returns to Armed 0.8 seconds later. Stopping the piece's
    // actions in between would cancel that.
    piece.setOpacity(OpacityFlag::CoolingDown);
    piece.run(delay(0.8F), fadeTo(0, OpacityFlag::Armed));
    piece.setPosition(finger);
    scheduleOnce(&Phase1_TentVIew::Arrow_Indication, 0.1F);
}

// Gives the corner that takes the piece, if it has reached one that is free.
Phase1_TentVIew::Corner* Phase1_TentVIew::carryToCorner(Sprite& piece, Vec2 point) {
    piece.setPosition(point);
    panel->HidePanel();
    for (Corner& corner : corners) {
        if (!corner.served && corner.CornerTarget->box().meets(piece.box())) {
            // The corner is taken at once, before any animation, so the check that follows already
            // counts this piece.
            corner.served = true;
            panel->ShowPanel();
            Hide_Indication();
            return &corner;
        }
    }
    return nullptr;
}

void Phase1_TentVIew::sendHome(Sprite& piece, DesignPoint home) {
    piece.run(moveTo(0.2F, home));
    panel->ShowPanel();
    Hide_Indication();
}

void Phase1_TentVIew::pickStick(Vec2 point) {
    SelectedStick = pieceAt(sticks, point);
    if (SelectedStick != nullptr) {
        hintLayer->HideHint();
        takeInHand(*SelectedStick->sprite, point);
    }
}

void Phase1_TentVIew::carryStick(Vec2 finger) {
    // The sprite is fetched first because SelectedStick is cleared below. Clearing it lets go of
    // the stick, and the fixed mark keeps pieceAt from choosing it again.
    Sprite& stick = *SelectedStick->sprite;
    const Corner* corner = carryToCorner(stick, finger);
    if (corner == nullptr) {
        return;
    }
    SelectedStick->fixed = true;
    SelectedStick = nullptr;

    const CornerPlan& plan = *corner->plan;
    // Above the lawn but below the cloth, so that the stick slides in under it.
    stick.setZ(insertedStickZ);
    stick.run(delay(0.05F), moveTo(0.1F, plan.stickLinedUp.at), delay(0.05F),
              rotateTo(0.5F, plan.stickLinedUp.rotation), delay(0.2F), moveTo(0.5F, plan.stickInside),
              call(this, &Phase1_TentVIew::Random_Appreciation));
    run(delay(0.8F), CCSoundAction::create("handle drag.mp3", 0.96F));
    // The cloth spreads as the stick slides in. The stick's steps before the slide take 0.05 + 0.1
    // + 0.05 + 0.5 + 0.2 = 0.9 seconds, and both movements last 0.5.
    corner->ClothBar->run(delay(0.9F), progressTo(0.5F, 100));
    particleLayer->ShowParticle(false, plan.target, 1.5F);
    Stick_check();
}

void Phase1_TentVIew::returnStick() {
    sendHome(*SelectedStick->sprite, SelectedStick->home);
    SelectedStick = nullptr;
    // The stick hint is repeated only while no corner has a stick.
    if (cornersServed() == 0) {
        scheduleOnce(&Phase1_TentVIew::Indication, 0.1F);
    }
}

void Phase1_TentVIew::Stick_check() {
    if (!allCornersServed()) {
        return;
    }
    beginStage(Stage::Nails);
    run(delay(2.3F), CCSoundAction::create("FIX THE NAILS PROPERLY .mp3", 2));
    schedule(&Phase1_TentVIew::random_scaling, nailPulses);
    for (const Piece& nail : nails) {
        // The nails come in from off screen together and are home after 1.7 seconds.
        nail.sprite->run(delay(1.5F), moveTo(0.2F, nail.home), call(this, &Phase1_TentVIew::Indication));
        run(delay(1.5F), CCSoundAction::create("ENTRY FX.mp3", 0.3F));
    }
}

void Phase1_TentVIew::pickNail(Vec2 point) {
    SelectedNail = pieceAt(nails, point);
    if (SelectedNail == nullptr) {
        return;
    }
    Sprite& nail = *SelectedNail->sprite;
    // This must come before takeInHand, whose return to Armed it would otherwise cancel. A pulse
    // may be cut off halfway, so the scale is reset too.
    nail.stopAllActions();
    nail.setScale(meanScale);
    unschedule(&Phase1_TentVIew::random_scaling);
    withdraw(*topHand);
    takeInHand(nail, point);
}

void Phase1_TentVIew::carryNail(Vec2 finger) {
    Sprite& nail = *SelectedNail->sprite;
    nail.setZ(carriedNailZ);
    // A finger at {228, 102} in design units holds the nail at {228, 202}, right on the lower left
    // target.
    const Corner* corner = carryToCorner(nail, finger + nailAboveFinger);
    if (corner == nullptr) {
        return;
    }
    SelectedNail->fixed = true;
    SelectedNail = nullptr;

    // The loose nail is swapped for the corner's own, which already has the right place and angle
    // and is the one settexure drives in.
    nail.setVisible(false);
    nail.setPosition(ParkedPosition);
    corner->FixedNail->setVisible(true);
    particleLayer->ShowParticle(false, corner->plan->target, 0.2F);
    Random_Appreciation();
    scheduleOnce(&Phase1_TentVIew::Indication, 0.2F);
    Nail_check();
}

void Phase1_TentVIew::returnNail() {
    sendHome(*SelectedNail->sprite, SelectedNail->home);
    // Undoes the raised z that carryNail gave it.
    SelectedNail->sprite->setZ(nailZ);
    SelectedNail = nullptr;
    schedule(&Phase1_TentVIew::random_scaling, nailPulses);
    scheduleOnce(&Phase1_TentVIew::Indication, cornersServed() == 0 ? 0.1F : 0.2F);
}

void Phase1_TentVIew::Nail_check() {
    if (allCornersServed()) {
        // The stage must begin before the hammer is offered, so that its strikes find the corners
        // free.
        beginStage(Stage::Hammer);
        offerHammer();
    }
}

} // namespace pasture
