// The title screen: a living farm, the game's name, and the buttons for music, language, voice and Play.
#pragma once

#include "game/app/scene_layer.h"

#include <array>

namespace engine {
class Menu;
class MenuItem;
} // namespace engine

namespace pasture {

class LanguageSelection;

// The pointers stay null until `init` has built the farm, the title and the buttons. The timers
// and touch methods use most of them unchecked, so `init` must fill them before any of those can
// run.
class HelloWorld : public Screen<HelloWorld> {
private:
    void init() override;
    void touchBegan(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void keyBackClicked() override;

    void multi_lang_title();
    void title_Enable() { titleBusy = false; }
    void keyPadTouch() { setKeypadEnabled(true); }
    void showMorePopup();
    void setTouchOn();
    void setTouchOff();
    void setInputEnabled(bool on);

    void addButtons();
    MenuItem& addButton(std::string_view file, Vec2 point, int z, void (HelloWorld::*onTap)());
    void start_Button_Random_Effect();
    void musicTapped();
    void voiceTapped();
    void languageTapped();
    void playTapped();
    void navigateToPlayarea();

    // The farm behind the buttons, in title_farm.cpp.
    void buildLandscape();
    void addAnimals();
    void addTravellers();
    void addCrow();
    void Stop_Cycleing();
    void Animal_Random_Animation();
    void CornCharacter_RandomAnimation();

    Sprite* titleSprite = nullptr;
    // True from the start, so the title ignores taps until `title_Enable` first runs, 3 seconds
    // after `init`.
    bool titleBusy = true;
    MenuItem* musicItem = nullptr;
    MenuItem* languageItem = nullptr;
    MenuItem* playItem = nullptr;
    MenuItem* vocalItem = nullptr;
    // One menu for each button, added by `addButton` and switched as a group by `setInputEnabled`.
    std::vector<Menu*> menus;
    // `languageTapped` hands this to the language popup, and the back key closes what it points
    // to.
    LanguageSelection* Lang_Main = nullptr;

    Skeleton* cornBoy = nullptr;
    Skeleton* cornGirl = nullptr;
    Skeleton* cow = nullptr;
    Skeleton* hen = nullptr;
    Skeleton* rooster = nullptr;
    Skeleton* horseRider = nullptr;
    std::array<Skeleton*, 2> cyclists{};
    // The order matters: a sheep's index also picks its clip.
    std::vector<Skeleton*> sheep;
    std::vector<Skeleton*> sideHens;
};

} // namespace pasture
