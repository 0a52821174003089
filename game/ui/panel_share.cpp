// The share button: a picture of the activity without panel or guides, handed to the Java part.
#include "engine/engine.h"
#include "game/app/demo_class.h"
#include "game/app/globals.h"
#include "game/ui/setting_panel.h"

namespace pasture {
namespace {

constexpr PixelSize pictureSize{568, 320};

} // namespace

void SettingPanel::shareTapped() {
    setKeypadEnabled(false);
    rescheduleOnce(&SettingPanel::SetKeypadON, 1.5F);
    DisabledAll();
    rescheduleOnce(&SettingPanel::EnabledAll, 1);
    Jelly_Effect(*shareItem);
    disableNextPrev(2);
    playTapSound();

    // Sharing anyway would send out an older picture, or none.
    if (!capture()) {
        logWarning("The picture for sharing could not be saved");
        return;
    }
    logDebug("Image Captured Successfully");
    if (activity.runsAgainstTheClock()) {
        StopScheduler();
    }
    if (!demoClass::Open_Share_Sheet()) {
        Share_is = false;
    }
}

bool SettingPanel::capture() {
    Node& layer = *parent();
    const float squeeze = layer.scale().y;
    const std::vector<Guide> guides = activity.guides();

    textures().purge();
    setVisible(false);
    layer.setScaleY(1);
    for (const Guide& guide : guides) {
        guide.node->setZ(guide.zDuringCapture);
    }
    const bool saved = runningEngine().savePicture(layer, sharedPictureFile, pictureSize);
    for (const Guide& guide : guides) {
        guide.node->setZ(guide.zAfterwards);
    }
    layer.setScaleY(squeeze);
    setVisible(true);
    return saved;
}

void SettingPanel::StopScheduler() {
    Share_is = true;
    setActivityFrozen(true);
    audio().pauseAllEffects();
    audio().pauseMusic();
    schedule(&SettingPanel::Start_Chck, {.interval = 0.1F});
}

void SettingPanel::Start_Chck() {
    logDebug("Share_Is : %d", static_cast<int>(Share_is));
    Chack_Share();
}

void SettingPanel::Chack_Share() {
    if (!Share_is) {
        unschedule(&SettingPanel::Start_Chck);
        ChangeLabelSelector();
    }
}

void SettingPanel::ChangeLabelSelector() {
    setActivityFrozen(false);
    audio().resumeAllEffects();
    if (music == 1) {
        audio().resumeMusic();
    }
}

// The activity stays frozen on its way out, but the next scene must not inherit the silence.
void SettingPanel::abandonShare() {
    if (isScheduled(&SettingPanel::Start_Chck)) {
        unschedule(&SettingPanel::Start_Chck);
        Share_is = false;
        audio().resumeAllEffects();
        audio().resumeMusic();
    }
}

} // namespace pasture
