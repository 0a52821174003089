// The chapter bar's buttons and its ways out of a hub.
#include "game/hubs/chapter_bar.h"

#include "game/app/demo_class.h"
#include "game/app/globals.h"
#include "game/app/routes.h"
#include "game/hubs/loading_cover.h"
#include "game/ui/language_selection.h"
#include "game/ui/motions.h"
#include "game/ui/side_panel.h"

namespace pasture {
namespace {

// Puts the home, language and arrow buttons over a hub and turns a tap or the back key into a way
// out. Each way out first halts the hub and this bar, so that no second one can start. Home and
// back then fade to the title at once, while an arrow raises the loading cover, notes its
// direction in PrevSelected and lets replace change hubs half a second later. LevelScreen_NO must
// hold the present hub's number before init, which decides from it which arrows can be used.
constexpr float barHeight = 700;
// The values of `PrevSelected`.
constexpr int previousChapter = 1;
constexpr int nextChapter = 2;

// An arrow that leads nowhere is still created, but with the Hidden flag. touchBegan can thus test
// both arrows without looking for null.
constexpr Placement button(float x, Vec2 edge, bool usable = true) {
    return {.at = {x, barHeight},
            .offset = edge,
            .scale = meanScale,
            .opacity = usable ? OpacityFlag::Armed : OpacityFlag::Hidden};
}

void press(Sprite& button) {
    button.run(pulse(0.2F, meanScale * 0.9F, meanScale));
    playButtonSound();
}

Action wobble(float degrees) {
    // The dice are thrown once, when the action is built, so a button waits 3, 4 or 5 seconds and
    // keeps that pause in every round. The two buttons may thus swing out of step.
    return forever(delay(static_cast<float>(3 + dice().below(3))), rotateTo(0.3F, degrees),
                   rotateTo(0.3F, 0));
}

} // namespace

void LevelScreen::init() {
    scheduleOnce(&LevelScreen::SetKeypadON, 1.5F);
    sendScreenView("LevelScreen");
    SetTouchOffWithDuration(1);
    textures().purge();

    loadingCover = &add(make<LoadingCover>(), -5);
    homeButton = &place("home.png", button(55, towardsLeftEdge));
    languageButton = &place("MainScreen_multi.png", button(154, towardsLeftEdge));
    // Only the entry that brings the count to 1 slides the buttons in; on later ones they stand in
    // place from the start. The arrows are placed afterwards and never slide.
    if (++EnterLevelScreen == 1) {
        slideButtonsIn();
    }
    // Hubs count from 1, so the last has no next arrow and the first no previous one. This is what
    // keeps the sum in replace within range.
    nextArrow = &place("Setting_next.png", button(862, towardsRightEdge, LevelScreen_NO < routes::hubCount));
    prevArrow = &place("Setting_back.png", button(254, towardsLeftEdge, LevelScreen_NO > 1));
    scheduleOnce(&LevelScreen::idealAction, 2);
}

void LevelScreen::slideButtonsIn() {
    for (Sprite* sliding : {homeButton, languageButton}) {
        slideIn(*sliding, DesignPoint{1155, barHeight} + towardsRightEdge, 0.5F);
    }
}

void LevelScreen::idealAction() {
    homeButton->run(wobble(-10));
    languageButton->run(wobble(10));
}

void LevelScreen::touchBegan(Vec2 point) {
    if (isArmedAt(*prevArrow, point)) {
        arrowTapped(previousChapter);
    } else if (isArmedAt(*nextArrow, point)) {
        arrowTapped(nextChapter);
    } else if (isArmedAt(*homeButton, point)) {
        homeTapped();
    } else if (isArmedAt(*languageButton, point)) {
        languageTapped();
    }
}

void LevelScreen::keyBackClicked() {
    // An open language popup takes the back key for itself: it closes, and the return keeps the
    // hub from being left by the same press.
    if (isMultiLanguagePopupOpen && Lang_Level != nullptr) {
        Lang_Level->removeFromParent();
        demoClass::ZUNPromotion_ShowHomeScreenPopup(false);
        demoClass::ZUNPromotion_ShowMoreButton();
        return;
    }
    haltHub();
    demoClass::ZUNPromotion_HideMoreButton();
    audio().stopAllEffects();
    routes::fadeTo(routes::title);
}

void LevelScreen::arrowTapped(int direction) {
    loadingCover->showAt(100);
    soundEnable = true;
    haltHub();
    playButtonSound();
    PrevSelected = direction;
    // This timer belongs to the bar. haltHub clears all timers of the hub but just two of the
    // bar's, so the change still comes.
    scheduleOnce(&LevelScreen::replace, 0.5F);
}

void LevelScreen::replace() {
    // From hub 2, next leads to 3 and previous to 1.
    routes::cutTo(routes::hub(LevelScreen_NO + (PrevSelected == nextChapter ? 1 : -1)));
}

void LevelScreen::homeTapped() {
    soundEnable = true;
    haltHub();
    demoClass::ZUNPromotion_HideMoreButton();
    press(*homeButton);
    routes::fadeTo(routes::title);
}

void LevelScreen::languageTapped() {
    press(*languageButton);
    // This is no way out, so the hub is not halted.
    LanguageSelection::openOver(*this, Lang_Level);
}

void LevelScreen::shutDown() {
    setTouchEnabled(false);
    setKeypadEnabled(false);
    // Either timer may still be waiting when a way out is found. With an arrow tapped at 1.2
    // seconds, the hub changes at 1.7, and the back key would come alive at 1.5, in the middle of
    // leaving.
    unschedule(&LevelScreen::setTouchON);
    unschedule(&LevelScreen::SetKeypadON);
}

// The hub's characters go on moving; its own sounds, timers and touch end here.
void LevelScreen::haltHub() {
    shutDown();
    // The cast is unchecked: the bar has to be a direct child of the hub, and the hub has to be a
    // Layer.
    auto& hub = static_cast<Layer&>(*parent());
    hub.stopAllActions();
    hub.unscheduleAll();
    hub.setTouchEnabled(false);
}

} // namespace pasture
