// The frame of every doctor scene: set-up, the road of a touch, the idle loop and the finish.
#include "game/doctor/doctor_scene.h"

#include "game/app/globals.h"
#include "game/doctor/bandage.h"
#include "game/doctor/cream.h"
#include "game/doctor/injection.h"
#include "game/doctor/medicine.h"
#include "game/doctor/plucker.h"
#include "game/doctor/syrup.h"
#include "game/doctor/tissue.h"

#include <utility>

namespace pasture::doctor {
namespace {

// Builds a scene from the table of describePatient and then passes touches, timers and finished
// tasks between the tools, the animal and the narrator. The start of a touch puts a tool in
// `selectedTool`, moves carry it, and the end gives it back. An open popup takes touches ahead of
// the tools, and a busy spoon takes them ahead of the icons. Tools report through finishTask,
// which counts them and ends the view at the last.
constexpr int overlayZ = 1000;
// By then the animal has taken up its pose.
constexpr float entrySeconds = 1;
constexpr float idlePeriod = 16.7F;
constexpr float backKeyDelay = 1.5F;
constexpr int hintRepeats = 1000;

} // namespace

void DoctorScene::init() {
    // Must come first, since the steps below read the table. The body keeps a reference to the
    // figure in it, so the table has to stay in place afterwards.
    table = describePatient();
    if (!table.screenView.empty()) {
        sendScreenView(table.screenView);
    }
    centreLayoutBox();
    addParticleLayer(overlayZ);
    addPanel(overlayZ);
    if (table.toolPanel.side == Side::Left) {
        panel->moveArrowsToTopRow();
    }
    addHintLayer(table.hint.z);
    scheduleOnce(&DoctorScene::SetKeypadON, backKeyDelay);
    SetTouchOffWithDuration(entrySeconds);
    voice = &add(make<Narrator>(table.voices));

    // The animal has to exist before addTools, because the cream pins its decals to it while it is
    // being constructed.
    animal = std::make_unique<Body>(*this, table.figure);
    addScenery();
    toolPanel = std::make_unique<ToolPanel>(*this, table.toolPanel, table.toolSet);
    scheduleOnce(&DoctorScene::Penal_Sound, table.toolPanel.soundDelay);
    addTools();

    if (!table.hint.waitsForTargets) {
        showFirstHint();
    }
    react(table.reactions.opening);
    // Falls due after the same second for which touch is off, so the targets are frozen about when
    // the child can begin.
    scheduleOnce(&DoctorScene::SetIndicationPosition, entrySeconds);
}

void DoctorScene::addScenery() {
    place(table.BackgroundImage, fullScreen());
}

// The order of the calls sets the order of drawing, while `slot` ties the tool to its icon and its
// row in the table, so the two can differ.
template <class Kind, class... More>
Kind& DoctorScene::addTool(std::size_t slot, More&... more) {
    Kind& tool = add(make<Kind>(*this, toolPanel->icon(slot), more...));
    tools[slot] = &tool;
    return tool;
}

// The plucker comes last, so that arrows are drawn over the other hurts.
void DoctorScene::addTools() {
    if (table.toolSet == ToolSet::Arrows) {
        // The numbers must match the icons and the rows of `picks`. They differ between the sets:
        // cream is 4 here and 1 below, while injection and bandage are 2 and 3 in both.
        enum : std::size_t { PluckerSlot, MedicineSlot, InjectionSlot, BandageSlot, CreamSlot };
        addTool<Injection>(InjectionSlot);
        bandage = &addTool<Bandage>(BandageSlot);
        addTool<Cream>(CreamSlot);
        addTool<Medicine>(MedicineSlot);
        addTool<Plucker>(PluckerSlot);
    } else {
        enum : std::size_t { TissueSlot, CreamSlot, InjectionSlot, BandageSlot, SyrupSlot };
        addTool<Injection>(InjectionSlot);
        bandage = &addTool<Bandage>(BandageSlot);
        // Made before the bottle, which takes it as an argument. It shares the bottle's icon but
        // has no place in `tools`, so touchBegan has to ask for it separately.
        spoon = &add(make<Spoon>(*this, toolPanel->icon(SyrupSlot)));
        addTool<SyrupBottle>(SyrupSlot, *spoon);
        addTool<Cream>(CreamSlot);
        addTool<Tissue>(TissueSlot);
    }
}

void DoctorScene::Penal_Sound() {
    audio().playEffect("PANNEL ENTRY.mp3");
}

void DoctorScene::SetIndicationPosition() {
    for (Tool* tool : tools) {
        tool->freezeTargets();
    }
    // Comes after the loop, so that the hint is aimed once the targets are frozen.
    if (table.hint.waitsForTargets) {
        showFirstHint();
    }
}

void DoctorScene::showFirstHint(float wait) {
    showHint(toolPanel->ToolSlot(table.hint.tool), tools[table.hint.tool]->hintPoint(), wait);
}

void DoctorScene::showHint(Vec2 from, Vec2 to, float wait) {
    hintLayer->OneWayHintAnimation(wait, from, to, hintRepeats, 1);
}

void DoctorScene::react(const Reaction& reaction) {
    for (const Cue& cue : reaction) {
        cue(*this);
    }
}

void DoctorScene::Ideal_Animation() {
    logDebug("ideal");
    // Binds the members by their order, so a member added to the clips has to be added here too.
    const auto& [idle, blink, up, left, right, IdleFactor] = table.clips;
    animal->skeleton().play(blink);
    animal->skeleton().queue({idle, blink, right, blink, idle, up, idle, blink, left, idle, idle});
    // Drops whatever is scheduled for this callback, such as the single call of idleAfter, before
    // the repeating one is set. A factor of 2 would make the interval 33.4 seconds.
    unschedule(&DoctorScene::Ideal_Animation);
    schedule(&DoctorScene::Ideal_Animation, {.interval = IdleFactor * idlePeriod});
}

void DoctorScene::touchBegan(Vec2 point) {
    react(table.reactions.touched);
    if (is_Baindaid_pop) {
        bandage->touchPopup(point);
    } else if (spoon != nullptr && spoon->Busy()) {
        // While the spoon is busy, a touch beside it does nothing, not even on a tool's icon.
        if (spoon->canBeTakenAt(point)) {
            selectedTool = spoon;
            spoon->pick();
        }
    } else {
        for (std::size_t index = 0; index < toolCount; ++index) {
            if (tools[index]->icon().box().holds(point)) {
                pickTool(index);
                // The first icon that holds the point wins, so one touch cannot pick two tools.
                break;
            }
        }
    }
}

void DoctorScene::pickTool(std::size_t index) {
    const ToolPick& pick = table.picks[index];
    selectedTool = tools[index];
    voice->hushVoice();
    voice->hushPrompt();
    audio().playEffect("tap button.mp3");
    hintLayer->HideHint();
    unschedule(&DoctorScene::Ideal_Animation);
    animal->skeleton().clearTracks();
    // A spent tool can still be picked; its row decides whether the animal looks at it.
    if (pick.looksWhenToolIsSpent || selectedTool->hasWorkLeft()) {
        react(pick.look);
    }
    // The first pick marks the prompt as played even if the row has none, so a line is heard at
    // most once for a tool.
    if (!std::exchange(PromptPlayed[index], true) && !pick.ToolPrompt.empty()) {
        voice->prompt(pick.ToolPrompt);
    }
    selectedTool->pick();
}

void DoctorScene::touchMoved(Vec2 point) {
    if (selectedTool != nullptr) {
        selectedTool->carry(point);
    }
}

void DoctorScene::touchEnded(Vec2 point) {
    returnTool();
    const bool givingSyrup = spoon != nullptr && spoon->isOut();
    // The hint returns after a touch unless one of these holds; an open popup or a spoon that is
    // out means that a task is still under way.
    if (!StepDone && !is_Baindaid_pop && !givingSyrup) {
        react(table.reactions.hintReplayed);
        showFirstHint(table.hint.replayDelay);
    }
    logTouch(point);
}

void DoctorScene::returnTool() {
    // The pointer is cleared before `release` runs, so a release that leads back here finds
    // nothing to return a second time.
    if (Tool* tool = std::exchange(selectedTool, nullptr)) {
        // First, so that a tool's own longer pause holds.
        react(table.reactions.toolReturned);
        tool->release();
    }
}

void DoctorScene::finishTask(const TaskEnd& end) {
    react(end.before);
    // Counts calls and not tools, so a tool must report its task just once. On the last one, the
    // finish runs between the two reactions.
    if (++TaskCount == toolCount) {
        view_Finish();
    }
    react(end.after);
}

void DoctorScene::view_Finish() {
    // A tool that was picked while the spoon was emptying would never be let go, and keep the buttons hidden.
    returnTool();
    // A call still pending would turn touch on again after the next line has turned it off.
    unschedule(&DoctorScene::setTouchON);
    setTouchEnabled(false);
    animal->setMood(Body::Mood::Cured);
    react(table.reactions.finished);
    audio().playEffect(table.voices.FinishVoice);
    particleLayer->ShowParticle(true, layoutCentre, 1);
    pointTheWayOn();
}

void DoctorScene::Baindaid_pop_Close() {
    bandage->Baindaid_pop_Close();
}

bool DoctorScene::closeOpenPopup() {
    // Reads the flag through the table's pointer at each call. The result tells the caller whether
    // there was a popup to close.
    if (!*table.popupFlag) {
        return false;
    }
    react(table.reactions.backKey);
    Baindaid_pop_Close();
    return true;
}

std::vector<Guide> DoctorScene::guides() const {
    std::vector<Guide> hidden = toolPanel->guides();
    hidden.push_back({hintLayer, -1, overlayZ});
    return hidden;
}

} // namespace pasture::doctor
