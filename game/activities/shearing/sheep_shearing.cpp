// The meadow, the sheep and the scissors.
#include "game/activities/shearing/sheep_shearing.h"

#include "engine/skeleton/skeleton_data.h"
#include "game/ui/motions.h"

namespace pasture {
namespace {

using Self = phase2_shiphaircutting;

constexpr int hintZ = 10;
constexpr DesignPoint scissorsHome{926, 250};
constexpr DesignPoint besideFinger{-50, 0};
constexpr float returnSeconds = 0.2F;
constexpr std::size_t muchWool = 35;

// What the upper sheep leaves out, so that the wool shows.
constexpr std::array slotsUnderWool{"Body",         "Tail",        "Front_L_hip", "Front_L_knee",
                                    "Back_L_ankle", "Back_L_hip",  "Back_L_knee", "Back_R_ankle",
                                    "Back_R_hip",   "Back_R_knee", "Front_R_hip", "Front_R_ankle"};

// A pack's sheep may wear wool of its own for the other scenes. Here the tufts take its place.
void takeOffOwnWool(Skeleton& sheep) {
    // The slots stay in the skeleton and are only made transparent, so its animations can go on
    // using them.
    for (const auto& slot : sheep.data().slots) {
        if (slot.name.starts_with("Wool")) {
            sheep.setSlotAlpha(slot.name, 0);
        }
    }
}

Rect bladeOf(const Sprite& scissors) {
    const DesignPoint at = inDesignUnits(scissors.position());
    // The blade is a small square, 80 to 70 design units left of the scissors' position and
    // centred on its height. With the scissors at (650, 450) it covers x 570 to 580 and y 445 to
    // 455.
    return DesignRect{.x = at.x - 80, .y = at.y - 5, .width = 10, .height = 10};
}

} // namespace

void phase2_shiphaircutting::init() {
    scheduleOnce(&Self::SetKeypadON, 1.5F);
    sendScreenView("phase2_shiphaircutting");
    SetTouchOffWithDuration(1);
    addPanel();
    addHintLayer(hintZ);
    hintLayer->RoundIndication().setColor(red);
    addParticleLayer(99);

    centreLayoutBox();
    addMeadow();
    scissorButton = &place("phase2shiphaircut_scissor-button.png", {.at = scissorsHome});
    scissorButton->run(forever(pulse(0.2F, axisScale * 0.95F, axisScale)));
    addSheep();
    scissors = &place("phase2shiphaircut_scissor-off.png", {.at = scissorsHome});
    scissors->setVisible(false);
    const Action scissorsAnimation =
        animate({"phase2shiphaircut_scissor-on.png", "phase2shiphaircut_scissor-off.png"}, 0.2F);
    // The snipping runs on while the scissors are hidden, so picking them up only has to make them
    // visible.
    scissors->run(forever(scissorsAnimation));

    run(delay(0.5F), CCSoundAction::create("IT'S TIME TO TRIM THE WOOL OF THE SHEEP .mp3", 2.37F),
        delay(0.3F), CCSoundAction::create("DO IT PROPERLY .mp3", 1.33F));
    scheduleOnce(&Self::idealAnimation, 1);
    scheduleOnce(&Self::onewayhint, 0.5F);
}

void phase2_shiphaircutting::addMeadow() {
    place("phase2shiphaircut_i5bg01.png", fullScreen());
    place("phase2shiphaircut_grass.png", {.at = {84, 402}, .scale = unscaled});
    place("phase2shiphaircut_i5bg02.png", fullScreen());
    Sprite& hangingFrame = place("phase2shiphaircut_frame.png", {.at = {898, 740}, .anchor = Anchor::Top});
    hangingFrame.run(sway(0.6F, 10));
}

void phase2_shiphaircutting::addSheep() {
    place("sadow.png", {.at = {599.9F, 210.2F}});
    // The order builds the layers: the lower sheep, the tufts fixed to its skeleton, then the
    // upper sheep. The fleece needs the lower sheep to exist before it.
    lowerSheep = &placeSheep();
    fleece.emplace(*lowerSheep);
    upperSheep = &placeSheep();
    for (const char* slot : slotsUnderWool) {
        upperSheep->setSlotAlpha(slot, 0);
    }
}

// Both copies come from here with the same place, scale and first animation, so that they cover
// each other exactly.
Skeleton& phase2_shiphaircutting::placeSheep() {
    Skeleton& sheep = placeSkeleton("Sheep", 1.05F, {.at = {605, 190}, .scale = meanScale});
    sheep.queue("ideal");
    takeOffOwnWool(sheep);
    return sheep;
}

std::vector<Guide> phase2_shiphaircutting::guides() const {
    return {{hintLayer, -hintZ, hintZ}};
}

void phase2_shiphaircutting::idealAnimation() {
    constexpr std::string_view stand = "ideal";
    constexpr std::string_view blink = "ideal with blinks";
    // Both skeletons get the same sequence in the same call. If only one did, the head would drift
    // away from the body beneath it.
    for (Skeleton* sheep : {upperSheep, lowerSheep}) {
        sheep->play(stand);
        sheep->queue({blink, stand, stand, blink, stand, stand, stand, blink, stand, stand, stand, blink,
                      stand, stand, blink, stand, stand});
    }
    // The next round is an action of this screen, so stopAllActions breaks the chain. touchBegan
    // therefore schedules a new start.
    run(delay(12), call(this, &Self::idealAnimation));
}

void phase2_shiphaircutting::onewayhint() {
    hintLayer->BlinkHint(DesignPoint{936, 160}, 0.5F);
}

void phase2_shiphaircutting::touchBegan(Vec2 point) {
    // The button is hidden while the scissors are out, so a second touch can't pick them up again.
    if (!scissorButton->isVisible() || !scissorButton->box().holds(point)) {
        return;
    }
    if (!fleece->isShorn()) {
        hintLayer->RoundHint(DesignPoint{650, 450}, 0.5F);
    }
    // The opening lines and the idle's next round.
    stopAllActions();
    for (Skeleton* sheep : {upperSheep, lowerSheep}) {
        sheep->clearTracks();
        sheep->queue("normal_idle_right");
    }
    fleece->holdStill();
    rescheduleOnce(&Self::idealAnimation, 1);

    audio().playEffect("tap.mp3");
    // The pointing hint may still be waiting, from init or from the last time the scissors were
    // put back, and would appear in the middle of the cutting.
    unschedule(&Self::onewayhint);
    hintLayer->HideHint();
    scissorsActive = true;
    scissorButton->setVisible(false);
    scissors->setVisible(true);
}

void phase2_shiphaircutting::touchMoved(Vec2 point) {
    if (!scissorsActive) {
        return;
    }
    // The scissors are 50 design units left of the finger and the blade up to 80 further. A finger
    // at x 780 puts the scissors at 730 and the blade at 650 to 660.
    scissors->setPosition(point + besideFinger);
    panel->HidePanel();
    Fleece::Tuft* tuft = fleece->firstUnder(bladeOf(*scissors), *this);
    // A move cuts one tuft at most. The gate is asked only when there is a tuft under the blade,
    // with 0.2 seconds for thick wool and no wait for thin.
    if (tuft != nullptr && cutGate.pass(tuft->thick ? 0.2F : 0)) {
        snip(*tuft);
    }
}

void phase2_shiphaircutting::snip(Fleece::Tuft& tuft) {
    hintLayer->HideRoundHint();
    if (woolSoundGate.pass(0.4F)) {
        audio().playEffect("wool cut.mp3");
    }
    fleece->cut(tuft);
    // The count is compared right after a cut and rises by one at a time, so the remark comes
    // once, at the 35th tuft.
    if (fleece->cutCount() == muchWool) {
        audio().playEffect("AHA SO MUCH WOOL .mp3");
    }
    if (fleece->isShorn()) {
        toolcompletepart();
    }
}

void phase2_shiphaircutting::touchEnded(Vec2 /*point*/) {
    // After the last tuft toolcompletepart has already put the scissors back, so lifting the
    // finger ends here and brings up no new hint.
    if (!scissorsActive) {
        return;
    }
    hintLayer->HideRoundHint();
    rescheduleOnce(&Self::onewayhint, 0.5F);
    putScissorsBack();
    SetTouchOffWithDuration(0.4F);
}

void phase2_shiphaircutting::putScissorsBack() {
    panel->ShowPanel();
    // The button waits as long as the scissors travel, so it appears just as they arrive and are
    // hidden.
    scissorButton->run(delay(returnSeconds), show());
    scissors->run(moveTo(returnSeconds, scissorsHome), hide());
    scissorsActive = false;
}

void phase2_shiphaircutting::toolcompletepart() {
    setTouchEnabled(false);
    // This ends the button's endless pulse. It must come before putScissorsBack, or it would also
    // cancel the action that shows the button again.
    scissorButton->stopAllActions();
    putScissorsBack();
    panel->NextButtonScaleEffect(0);
    particleLayer->ShowParticle(false, DesignPoint{600, 500}, 0.5F);
    scheduleOnce(&Self::viewcompletepar, 1.5F);
    audio().playEffect(dice().pick(std::array{"VERY GOOD .mp3", "GREAT JOB .mp3"}));
}

void phase2_shiphaircutting::viewcompletepar() {
    particleLayer->ShowParticle(true, layoutCentre, 0.1F);
}

} // namespace pasture
