// The first values of the shared state.
#include "game/app/globals.h"

namespace pasture {

// Gives the shared state its launch values, so a second launch in one process inherits nothing
// from the first. It has to run before the language is settled and a scene is built, since both
// set globals that it overwrites.
void resetGlobals() {
    RunningPhase = 0;
    Running_Level = 1;
    LevelScreen_NO = 1;
    PrevSelected = 0;
    EnterLevelScreen = 0;

    WhichCharacter = 0;
    bathviewCharacter = 1;
    bathview2character = 2;
    FoodViewNumber = 1;
    for (int* record : {&runTemp13, &runTemp18, &runTemp20, &runTemp21, &runTemp22, &runTemp23, &runTemp24,
                        &runTemp25, &runTemp26}) {
        *record = 0;
    }

    music = 1;
    vocal = 1;
    soundEnable = false;

    clearPopupFlags();
    isMultiLanguagePopupOpen = false;
    isMainScreen = false;
    isPlayFireView = false;
    Share_is = false;

    // Means an unsqueezed scene: ScaleMyView_Global divides by 100 and gets a ratio of 1.
    ScalePixels = 100;
    IsScaleWithAnimation = false;
    I5_Height = 0;
    LanguageID = 10;
}

void clearPopupFlags() {
    Is_PopupOpen = false;
    is_Baindaid_pop = false;
    popupopen.fill(false);
}

} // namespace pasture
