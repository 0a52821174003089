// The in-activity panel: a gear that slides out home, music, voice and share, and the Previous and Next
// arrows. It is a child of the activity's layer and takes the back key for it.
#pragma once

#include "engine/scene/menu.h"
#include "game/app/routes.h"
#include "game/app/scene_layer.h"
#include "game/ui/panel_owner.h"

namespace pasture {

class SettingPanel : public SceneLayer {
public:
    // How the gear opens.
    enum class Layout { Column, Row, RowWithPrevious };

    explicit SettingPanel(PanelOwner& activity) : activity(activity) {}
    [[nodiscard]] static std::shared_ptr<SettingPanel> create(PanelOwner& activity);

    // For scenes whose tools stand where the arrows would: Previous goes beside the gear, Next to the top.
    void moveArrowsToTopRow();

    // Hidden buttons take no taps.
    void HidePanel() { setButtonsVisible(false); }
    void ShowPanel() { setButtonsVisible(true); }
    // The gear's four buttons.
    void DisabledPanel() { setGearButtonsEnabled(false); }
    void EnabledPanel() { setGearButtonsEnabled(true); }
    void DisabledAll();
    void EnabledAll();
    void disableNextPrev(float seconds);
    void enableNextPrev();

    // The activity is finished: Next pulses. The last activity has no Next, and opens the gear on home
    // instead.
    void NextButtonScaleEffect(float wait);
    void OpenSettingPanel();

    Layout panelLayout = Layout::Row;
    Menu* panelMenu = nullptr;
    Menu* nextPrevMenu = nullptr;
    MenuItem* settingItem = nullptr;
    MenuItem* prevItem = nullptr;
    MenuItem* nextItem = nullptr;

private:
    void init() override;
    MenuItem& addButton(Menu& menu, std::string_view file, Vec2 point, void (SettingPanel::*onTap)());
    void placeArrows();
    [[nodiscard]] std::array<MenuItem*, 4> gearButtons() const {
        return {homeItem, soundItem, vocalItem, shareItem};
    }
    void setButtonsVisible(bool visible);
    void setGearButtonsEnabled(bool enabled);
    void playTapSound();
    static void Jelly_Effect(MenuItem& button);

    void gearTapped();
    void slideOut();
    void slideIn();
    [[nodiscard]] Vec2 placeInRow(const MenuItem& button, int place) const;
    void musicTapped();
    void voiceTapped();

    // The ways out, in panel_navigation.cpp.
    void keyBackClicked() override;
    void homeTapped();
    void previousTapped();
    void nextTapped();
    void ActionOnNextPrev(MenuItem& arrow, int step);
    void NextPrevTransition();
    void Transition();
    void beginLeaving();
    void leaveFor(routes::Destination destination);
    void freezeActivity();
    // For the share sheet: the layer, its children and the nested actors, and back again.
    void setActivityFrozen(bool frozen);

    // Sharing, in panel_share.cpp.
    void shareTapped();
    [[nodiscard]] bool capture();
    void StopScheduler();
    void Start_Chck();
    void Chack_Share();
    void ChangeLabelSelector();
    void abandonShare();
    void onExit() override { abandonShare(); }

    PanelOwner& activity;
    MenuItem* homeItem = nullptr;
    MenuItem* soundItem = nullptr;
    MenuItem* vocalItem = nullptr;
    MenuItem* shareItem = nullptr;
    EffectId tapSoundId = 0;
    bool isPanelOpen = false;
    // The first way out wins: from then on, buttons and back key do nothing.
    bool leaving = false;
};

} // namespace pasture
