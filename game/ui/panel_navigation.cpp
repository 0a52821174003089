// The ways out of an activity: Previous, Next, home and the back key.
#include "engine/scene/director.h"
#include "game/app/globals.h"
#include "game/app/routes.h"
#include "game/ui/setting_panel.h"

namespace pasture {
namespace {

constexpr int aboveEveryPopup = 1000000;

void freezeTree(Node& node, const Node& spared) {
    if (&node == &spared) {
        return;
    }
    node.pause();
    for (const NodeRef& child : node.children()) {
        freezeTree(*child, spared);
    }
}

} // namespace

// The back key freezes the activity before the fade, and the change of scene starts at once.
void SettingPanel::keyBackClicked() {
    if (leaving || activity.closeOpenPopup()) {
        return;
    }
    beginLeaving();
    Transition();
}

// Unlike the back key, home lets the activity run on, unheard, until the change of scene.
void SettingPanel::homeTapped() {
    Jelly_Effect(*homeItem);
    audio().stopAllEffects();
    playButtonSound();
    beginLeaving();
    scheduleOnce(&SettingPanel::Transition, 0.3F);
}

void SettingPanel::previousTapped() {
    ActionOnNextPrev(*prevItem, -1);
}

void SettingPanel::nextTapped() {
    ActionOnNextPrev(*nextItem, +1);
    parent()->pause();
}

void SettingPanel::ActionOnNextPrev(MenuItem& arrow, int step) {
    setZ(aboveEveryPopup);
    audio().stopAllEffects();
    playButtonSound();
    beginLeaving();
    disableNextPrev(3);
    Jelly_Effect(arrow);
    RunningPhase += step;
    scheduleOnce(&SettingPanel::NextPrevTransition, 0.75F);
}

void SettingPanel::NextPrevTransition() {
    if (!director().isChangingScene()) {
        audio().stopAllEffects();
    }
    leaveFor(routes::activity(RunningPhase));
}

void SettingPanel::Transition() {
    leaveFor(routes::hub(Running_Level));
}

// From the first way out on, the activity is not heard: the panel's own tap has already sounded.
void SettingPanel::beginLeaving() {
    leaving = true;
    DisabledPanel();
    setKeypadEnabled(false);
    abandonShare();
    audio().holdNewEffects(true);
}

// The old scene runs on beside the new one while the fade lasts, so from here on all of it stands still
// and the new one is heard.
void SettingPanel::leaveFor(routes::Destination destination) {
    freezeActivity();
    audio().holdNewEffects(false);
    routes::fadeTo(destination);
}

// The panel goes on: its timers carry the change of scene.
void SettingPanel::freezeActivity() {
    freezeTree(*parent(), *this);
    for (Node* actor : activity.nestedActors()) {
        actor->pause();
    }
}

// The panel itself goes on: its timers are what brings a frozen activity back.
void SettingPanel::setActivityFrozen(bool frozen) {
    std::vector<Node*> actors = activity.nestedActors();
    actors.push_back(parent());
    for (const NodeRef& child : parent()->children()) {
        if (child.get() != this) {
            actors.push_back(child.get());
        }
    }
    for (Node* actor : actors) {
        if (frozen) {
            actor->pause();
        } else {
            actor->resume();
        }
    }
}

} // namespace pasture
