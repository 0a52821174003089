// The ways out of an activity: Previous, Next, home and the back key.
#include "engine/scene/director.h"
#include "game/app/globals.h"
#include "game/app/routes.h"
#include "game/ui/setting_panel.h"

namespace pasture {
namespace {

constexpr int aboveEveryPopup = 1000000;

} // namespace

void SettingPanel::keyBackClicked() {
    if (leaving || activity.closeOpenPopup()) {
        return;
    }
    beginLeaving();
    setActivityFrozen(true);
    Transition();
}

// Unlike the back key, home lets the activity run on until the fade has covered it.
void SettingPanel::homeTapped() {
    Jelly_Effect(*homeItem);
    audio().stopAllEffects();
    beginLeaving();
    playButtonSound();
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
    beginLeaving();
    playButtonSound();
    disableNextPrev(3);
    Jelly_Effect(arrow);
    RunningPhase += step;
    scheduleOnce(&SettingPanel::NextPrevTransition, 0.75F);
}

void SettingPanel::NextPrevTransition() {
    if (!director().isChangingScene()) {
        audio().stopAllEffects();
        routes::fadeTo(routes::activity(RunningPhase));
        setActivityFrozen(true);
    }
}

void SettingPanel::Transition() {
    routes::fadeTo(routes::hub(Running_Level));
}

void SettingPanel::beginLeaving() {
    leaving = true;
    DisabledPanel();
    setKeypadEnabled(false);
    abandonShare();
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
