// Sets a bath up, passes the touches to its stages and takes it from one stage to the next.
#include "game/bath/bath.h"

#include "game/bath/stages/ears.h"
#include "game/bath/stages/foam.h"
#include "game/bath/stages/germs.h"
#include "game/bath/stages/ice_bag.h"
#include "game/bath/stages/nails.h"
#include "game/bath/stages/shower.h"
#include "game/bath/stages/towel.h"

namespace pasture::bath {
namespace {

constexpr int animalZ = 2;
constexpr int markerZ = 1000;

std::shared_ptr<Stage> makeStage(Bath& bath, const Step& step) {
    return std::visit(
        [&]<class Kind>(const Kind& rule) -> std::shared_ptr<Stage> {
            return make<typename Kind::Mechanic>(bath, step, rule);
        },
        step.rule);
}

// The hand is held by its fingertip, with the rest of it away from the icons.
void reachInFromTheRoom(Sprite& hand, Side tools) {
    hand.setFlipX(tools == Side::Right);
    hand.setAnchor({tools == Side::Right ? 0.9F : 0.1F, 0.9F});
}

} // namespace

void Bath::setUp(BathPlan chosen) {
    plan = std::move(chosen);
    scheduleOnce(&Bath::SetKeypadON, 1.5F);
    sendScreenView(plan.screenName);
    centreLayoutBox();
    addPanel(plan.depths.panel);
    if (plan.tools.side == Side::Left) {
        panel->moveArrowsToTopRow();
    }
    SetTouchOffWithDuration(plan.opening.touchOffFor);
    hintLayer = &addRingLayer();
    reachInFromTheRoom(hintLayer->IndicationHand(), plan.tools.side);
    addParticleLayer(plan.depths.bursts);

    speak(plan.opening.lines, plan.opening.voiceAfter);
    if (isGated()) {
        voiceGate.closeFor(*plan.opening.voiceGateOpensAt);
    }

    for (const Prop& prop : plan.scenery) {
        place(prop.file, prop.placement);
    }
    tools.build(*this, plan);
    addAnimal();
    tools.PanelEntryEffect(plan.tools);
    stages.front()->begin(plan.tools.firstHintAfter);
}

// The stages put their swellings and germs on first, so that the foam covers them.
void Bath::addAnimal() {
    const AnimalPlan& who = plan.animal;
    animal = &place(make<Bather>(who.skeleton, who.loadScale, who.manners),
                    {.at = who.at, .scale = who.scale, .z = animalZ});
    for (const Step& step : plan.steps) {
        stages.push_back(&add(makeStage(*this, step)));
    }
    coat = Coat(*animal, who.coat, who.coatAttachesAfter);
}

HintAnimation& Bath::addRingLayer() {
    return *hintLayers.emplace_back(&add(HintAnimation::create(), plan.depths.hints));
}

Sprite& Bath::addMarker(Vec2 scale) {
    Sprite& marker = place("close.png", {.offset = ParkedPosition, .scale = scale, .z = markerZ});
    marker.setVisible(false);
    return marker;
}

Stage* Bath::currentStage() const {
    return stagesDone < stages.size() ? stages[stagesDone] : nullptr;
}

void Bath::touchBegan(Vec2 point) {
    if (Stage* stage = currentStage()) {
        stage->touchBegan(point);
    }
}

void Bath::touchMoved(Vec2 point) {
    if (selectedTool != nullptr) {
        selectedTool->drag(point);
    }
}

void Bath::touchEnded(Vec2 point) {
    letGo(point);
    logTouch(point);
}

// The tool goes back as at a lift, but a close-up's button under a finger that never lifted is not pressed.
void Bath::touchCancelled(Vec2 /*point*/) {
    letGo(std::nullopt);
}

void Bath::letGo(std::optional<Vec2> liftedAt) {
    if (selectedTool != nullptr) {
        stopToolSound();
        if (selectedTool->PopupOpen()) {
            selectedTool->releaseInPopup(liftedAt);
        } else {
            putToolBack();
        }
    }
}

void Bath::hold(ToolStage& stage) {
    selectedTool = &stage;
    hintLayer->HideHint();
    animal->notice(stage.step.mood);
}

void Bath::emptyHand() {
    selectedTool = nullptr;
    animal->relax();
    panel->ShowPanel();
}

// The comb is still in the hand when its last germ goes, so the tool need not be that of the current stage.
void Bath::putToolBack() {
    SfxGuard.open();
    selectedTool->stow();
    emptyHand();
    tools.restIcons();
    if (Stage* stage = currentStage(); stage != nullptr && stage->step.reminds) {
        stage->begin(reminderAfter);
    }
}

bool Bath::rinse(const Rinse& gush) {
    animal->setFace(Bather::Face::Content);
    return coat.rinse(gush.step, gush.wetted);
}

// The finger may still be down, so the next tool's sound must not wait for it to lift.
void Bath::completeStage() {
    SfxGuard.open();
    Stage& done = *stages[stagesDone++];
    done.end();
    const bool last = currentStage() == nullptr;
    if (isGated() && last) {
        sayLastWords(done.step.praise);
    } else if (isGated()) {
        sayThroughGate(done.step.praise);
    }
    const Cheer& cheer = done.step.cheer;
    if (cheer.burst) {
        particleLayer->ShowParticle(false, *cheer.burst, cheer.burstAfter);
    }
    say(cheer.voice);
    animal->perform(cheer.cues);
    if (last) {
        animal->setFace(Bather::Face::Beaming);
    }

    if (Stage* next = currentStage()) {
        next->begin(0);
    } else if (isGated()) {
        scheduleOnce(&Bath::viewCompletepar, plan.finale.after);
    } else if (plan.finale.after > 0) {
        scheduleOnce(&Bath::PhaseComplete, plan.finale.after);
    } else {
        PhaseComplete();
    }
}

void Bath::PhaseComplete() {
    logDebug("complete particle");
    speak(plan.finale.lines);
    animal->perform(plan.finale.cues);
    stopToolSound();
    emptyHand();
    hintLayer->HideHint();
    // The last cut has switched touch off for a while only.
    unschedule(&SceneLayer::setTouchON);
    setTouchEnabled(false);
    viewCompletepar();
}

void Bath::viewCompletepar() {
    celebrateFinish(plan.finale.burstAfter);
}

// The back key shuts a close-up with no finger to lift. A tool that stayed in the hand through it goes back
// here, as it does at the lift that follows a tap on the close-up's button.
bool Bath::closeOpenPopup() {
    Stage* stage = currentStage();
    if (stage == nullptr || !stage->closeOpenPopup()) {
        return false;
    }
    letGo(std::nullopt);
    return true;
}

std::vector<Guide> Bath::guides() const {
    std::vector<Guide> all;
    for (HintAnimation* layer : hintLayers) {
        all.push_back({.node = layer, .zDuringCapture = -100, .zAfterwards = plan.depths.hintsAfterSharing});
    }
    tools.addGuides(all);
    return all;
}

} // namespace pasture::bath
