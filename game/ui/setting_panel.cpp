// The panel's buttons: where they stand, how the gear opens, and the sound switches.
#include "game/ui/setting_panel.h"

#include "game/app/demo_class.h"
#include "game/app/globals.h"
#include "game/app/routes.h"
#include "game/app/sound_switches.h"
#include "game/ui/motions.h"

#include <algorithm>

namespace pasture {
namespace {

// Builds two menus, one with the gear and the four buttons stacked under it, one with the arrows,
// and handles their sliding, locking and pictures. Taps on them pass through the wrapper in
// addButton, which drops them once the panel is leaving. slideOut and slideIn keep isPanelOpen,
// which EnabledAll and enableNextPrev consult before they unlock the gear's buttons. Resting
// places are worked out from the gear's position and panelLayout at the moment of opening, so a
// scene must choose its layout before that.
constexpr Vec2 buttonScale = meanScale * 1.1F;
constexpr Vec2 buttonGap = DesignPoint{5, 5};
constexpr float topRow = 705;
// Also the time for which the gear's buttons stay disabled after opening.
constexpr float slideSeconds = 1;

// In these activities both arrows stand along the bottom edge.
constexpr std::array lowArrowActivities{2, 9, 15, 16, 17, 18, 19, 22, 23, 25, 26, 27, 28};

constexpr Vec2 onLeftEdge(float y) {
    return DesignPoint{55, y} + towardsLeftEdge;
}

constexpr Vec2 onRightEdge(float y) {
    return DesignPoint{965, y} + towardsRightEdge;
}

Action beckon() {
    return forever(pulse(0.25F, meanScale * 1.15F, meanScale * 1.05F));
}

// Any value of the switch other than 1 counts as off.
std::string_view musicButtonPicture() {
    return music == 1 ? "Setting_sound-on.png" : "Setting_sound-off.png";
}

} // namespace

// The panel keeps a reference to the activity and does not own it, so the activity must outlive
// the panel.
std::shared_ptr<SettingPanel> SettingPanel::create(PanelOwner& activity) {
    auto panel = make<SettingPanel>(activity);
    panel->init();
    return panel;
}

void SettingPanel::init() {
    demoClass::ZUNPromotion_ShowHomeScreenPopup(false);
    textures().purge();
    scheduleOnce(&SettingPanel::SetKeypadON, 1);

    // The gear comes last, so that it covers the four buttons stacked under it.
    constexpr Vec2 gear = onLeftEdge(topRow);
    panelMenu = &add(make<Menu>());
    homeItem = &addButton(*panelMenu, "Setting_menu.png", gear, &SettingPanel::homeTapped);
    soundItem = &addButton(*panelMenu, musicButtonPicture(), gear, &SettingPanel::musicTapped);
    vocalItem = &addButton(*panelMenu, voiceButtonPicture(), gear, &SettingPanel::voiceTapped);
    shareItem = &addButton(*panelMenu, "Setting_share.png", gear, &SettingPanel::shareTapped);
    settingItem = &addButton(*panelMenu, "Setting_setting.png", gear, &SettingPanel::gearTapped);
    // The four buttons are covered by the gear but not hidden yet, so they must not take taps
    // before it opens.
    DisabledPanel();

    nextPrevMenu = &add(make<Menu>());
    prevItem = &addButton(*nextPrevMenu, "Setting_back.png", ParkedPosition, &SettingPanel::previousTapped);
    nextItem = &addButton(*nextPrevMenu, "Setting_next.png", ParkedPosition, &SettingPanel::nextTapped);
    placeArrows();
}

MenuItem& SettingPanel::addButton(Menu& menu, std::string_view file, Vec2 point,
                                  void (SettingPanel::*onTap)()) {
    const auto tapped = [this, onTap](MenuItem&) {
        if (!leaving) {
            (this->*onTap)();
        }
    };
    return placeOn(menu, make<MenuItem>(file, tapped), {.offset = point, .scale = buttonScale});
}

// Moves only the arrows that lead somewhere: Previous stays parked in phase 1, and Next in the
// last phase. Phase 9 is in the low list, so its Previous goes to y 50; phase 10 is not, so there
// it goes to 605, below the gear at 705.
void SettingPanel::placeArrows() {
    const bool low = std::ranges::count(lowArrowActivities, RunningPhase) > 0;
    if (RunningPhase > 1) {
        prevItem->setPosition(onLeftEdge(low ? 50 : 605));
    }
    if (RunningPhase < routes::activityCount) {
        nextItem->setPosition(onRightEdge(low ? 50 : topRow));
    }
}

// Previous takes the first slot beside the gear, where the row would open over it. The layout set
// here makes slideOut and slideIn move it out of the way and back.
void SettingPanel::moveArrowsToTopRow() {
    panelLayout = Layout::RowWithPrevious;
    prevItem->setPosition(settingItem->position() + Vec2{prevItem->size().width * DS + buttonGap.x, 0});
    if (RunningPhase < routes::activityCount) {
        nextItem->setPosition(onRightEdge(topRow));
    }
}

void SettingPanel::setButtonsVisible(bool visible) {
    for (MenuItem* button : {settingItem, homeItem, soundItem, vocalItem, shareItem, prevItem, nextItem}) {
        button->setVisible(visible);
    }
}

void SettingPanel::setGearButtonsEnabled(bool enabled) {
    for (MenuItem* button : gearButtons()) {
        button->setEnabled(enabled);
    }
}

void SettingPanel::DisabledAll() {
    settingItem->setEnabled(false);
    DisabledPanel();
}

void SettingPanel::EnabledAll() {
    settingItem->setEnabled(true);
    if (isPanelOpen) {
        EnabledPanel();
    }
}

// The gear's buttons are locked together with the arrows, and enableNextPrev releases them only if
// the panel is open when the time is up.
void SettingPanel::disableNextPrev(float seconds) {
    prevItem->setEnabled(false);
    nextItem->setEnabled(false);
    DisabledPanel();
    rescheduleOnce(&SettingPanel::enableNextPrev, seconds);
}

void SettingPanel::enableNextPrev() {
    prevItem->setEnabled(true);
    nextItem->setEnabled(true);
    if (isPanelOpen) {
        EnabledPanel();
    }
}

void SettingPanel::NextButtonScaleEffect(float wait) {
    // Without this, a repeated call would leave two endless pulses running on the arrow.
    nextItem->stopAllActions();
    nextItem->run(delay(wait), beckon());
}

void SettingPanel::OpenSettingPanel() {
    playTapSound();
    slideOut();
    // Must follow slideOut, which stops all of the button's actions. The pulse sets in 0.8 s into
    // the 1 s slide; one changes the scale and the other the position, so they can overlap.
    homeItem->run(delay(0.8F), beckon());
}

void SettingPanel::playTapSound() {
    audio().stopEffect(tapSoundId);
    tapSoundId = playButtonSound();
}

void SettingPanel::Jelly_Effect(MenuItem& button) {
    button.run(squash(1.15F, 0.95F, buttonScale));
}

void SettingPanel::gearTapped() {
    Jelly_Effect(*settingItem);
    playTapSound();
    if (isPanelOpen) {
        slideIn();
    } else {
        slideOut();
    }
}

// Place 0 would be the gear itself, so callers count from 1. With a box 80 wide and a gap of 5,
// place 3 in a row lies 3 * 85 = 255 to the right of the gear.
Vec2 SettingPanel::placeInRow(const MenuItem& button, int place) const {
    const Rect box = button.box();
    const Vec2 pitch = panelLayout == Layout::Column ? Vec2{0, -(box.height + buttonGap.y)}
                                                     : Vec2{box.width + buttonGap.x, 0};
    return settingItem->position() + pitch * static_cast<float>(place);
}

void SettingPanel::slideOut() {
    isPanelOpen = true;
    DisabledPanel();
    // The buttons take taps once they have arrived. slideIn cancels this timer, or a gear closed
    // in mid-slide would end up with live buttons.
    rescheduleOnce(&SettingPanel::EnabledPanel, slideSeconds);
    int place = 0;
    for (MenuItem* button : gearButtons()) {
        button->stopAllActions();
        // Stopping may catch a squash or a pulse halfway, so the scale has to be set back by hand.
        button->setScale(buttonScale);
        button->run(show(), moveTo(slideSeconds, placeInRow(*button, ++place)));
    }
    if (panelLayout == Layout::RowWithPrevious) {
        prevItem->stopAllActions();
        // The four buttons have used places 1 to 4, so Previous gets place 5, at the end of the
        // row.
        prevItem->run(show(), moveTo(slideSeconds, placeInRow(*prevItem, ++place)));
    }
}

void SettingPanel::slideIn() {
    isPanelOpen = false;
    DisabledPanel();
    unschedule(&SettingPanel::EnabledPanel);
    for (MenuItem* button : gearButtons()) {
        button->stopAllActions();
        button->setScale(buttonScale);
        button->run(moveTo(slideSeconds, settingItem->position()), hide());
    }
    if (panelLayout == Layout::RowWithPrevious) {
        prevItem->stopAllActions();
        // Previous is not hidden like the others: it returns to the slot beside the gear and stays
        // in use.
        prevItem->run(moveTo(slideSeconds, placeInRow(*prevItem, 1)));
    }
}

void SettingPanel::musicTapped() {
    Jelly_Effect(*soundItem);
    playTapSound();
    toggleMusic();
    // Comes after the toggle, because the picture is chosen from the switch as it stands now.
    soundItem->setImage(musicButtonPicture());
}

void SettingPanel::voiceTapped() {
    Jelly_Effect(*vocalItem);
    playTapSound();
    toggleVoice();
    vocalItem->setImage(voiceButtonPicture());
}

} // namespace pasture
