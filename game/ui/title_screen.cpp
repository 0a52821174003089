// The title screen's timing, its name picture and its buttons.
#include "game/ui/title_screen.h"

#include "engine/scene/menu.h"
#include "game/app/analytics.h"
#include "game/app/demo_class.h"
#include "game/app/globals.h"
#include "game/app/language.h"
#include "game/app/routes.h"
#include "game/app/sound_switches.h"
#include "game/ui/language_selection.h"
#include "game/ui/motions.h"
#include "game/ui/particle_setup.h"
#include "game/ui/timed_actions.h"

#include <algorithm>

namespace pasture {
namespace {

// `init` plays this through a sound step that cuts it after 2.95 seconds. A tap on the title plays
// it as a plain effect, with no cut.
constexpr std::string_view themeSong = "QUORVEL BRIGHT PASTURE PLAY.mp3";
constexpr DesignPoint titleHome{524, 550};
constexpr float titleRestSeconds = 3;
// The small buttons drop in from this height.
constexpr float aboveTheScreen = 1010;

std::string_view musicButtonPicture() {
    return music == 1 ? "MainScreen_soundon.png" : "MainScreen_soundof.png";
}

// A `LanguageID` that is not on offer gets the picture of the last language in the list, which
// therefore must not be empty.
std::string_view titlePicture() {
    const auto* const offered = std::ranges::find(offeredLanguages, LanguageID, &OfferedLanguage::id);
    return (offered != offeredLanguages.end() ? *offered : offeredLanguages.back()).titlePicture;
}

// It is the menu that moves, so the button must already sit in one. The menu's x is in scaled
// units and is kept as it is, while `restingHeight` is in design units and is multiplied by `fy`.
void dropIn(MenuItem& button, float wait, float restingHeight) {
    Node& menu = *button.parent();
    menu.run(delay(wait), jumpTo(0.5F, {menu.position().x, restingHeight * fy}, 30 * fy));
}

} // namespace

void HelloWorld::init() {
    add(make<GoogleAnalytics>()).call_google_analytics("Main_Screen");
    demoClass::ZUNPromotion_ShowHomeScreenPopup(false);
    scheduleOnce(&HelloWorld::keyPadTouch, 3);
    // This comes before the button sound and the theme song, which it would otherwise cut off.
    audio().stopAllEffects();
    if (soundEnable) {
        playButtonSound();
    }
    scheduleOnce(&HelloWorld::title_Enable, titleRestSeconds);
    scheduleOnce(&HelloWorld::showMorePopup, 1);
    isMainScreen = true;
    EnterLevelScreen = 0;
    LevelScreen_NO = 1;
    run(delay(0.5F), CCSoundAction::create(themeSong, 2.95F));

    buildLandscape();
    addAnimals();
    multi_lang_title();
    addButtons();

    // By now the small buttons have landed: the last one starts to drop at 1.5 seconds and takes
    // half a second.
    scheduleOnce(&HelloWorld::start_Button_Random_Effect, 3);
    // `setTouchOff` goes through `menus`, so it has to come after `addButtons` has filled that
    // list.
    setTouchOff();
    scheduleOnce(&HelloWorld::setTouchOn, 2.5F);
    centreLayoutBox();
}

void HelloWorld::multi_lang_title() {
    logDebug("lan %d", LanguageID);
    titleSprite = &place(titlePicture(), {.at = titleHome, .scale = {}});
    // The jump starts and ends at `titleHome`, so the title grows while it hops on the spot, and
    // is still after 2.5 seconds.
    titleSprite->run(delay(0.5F), together(jumpTo(2, titleHome, 250 * fy), scaleTo(2, axisScale)));
}

void HelloWorld::showMorePopup() {
    audio().playMusic("MAIN  SCREEN MUSIC.mp3");
    demoClass::ZUNPromotion_ShowMoreButton();
    demoClass::ZUNPromotion_ShowHomeScreenPopup(true);
}

// This opens the keypad too, but `setTouchOff` does not close it. `playTapped` has to do that for
// itself.
void HelloWorld::setTouchOn() {
    setKeypadEnabled(true);
    setInputEnabled(true);
}

void HelloWorld::setTouchOff() {
    setInputEnabled(false);
}

// Each button's menu has a touch switch of its own, so turning off the screen's alone would leave
// the buttons working.
void HelloWorld::setInputEnabled(bool on) {
    setTouchEnabled(on);
    for (Menu* menu : menus) {
        menu->setTouchEnabled(on);
    }
}

void HelloWorld::touchBegan(Vec2 point) {
    // `titleBusy` covers the rest after a tap, and the action count covers any movement still
    // going on, such as the opening jump.
    if (titleBusy || !titleSprite->box().holds(point) || titleSprite->actionCount() > 0) {
        return;
    }
    audio().playEffect(themeSong);
    // The negative x scale turns the title over while it shrinks to half its height; the second
    // step brings it back.
    titleSprite->run(scaleTo(0.5F, Vec2{-fx, fy * 0.5F}), scaleTo(1, axisScale));
    titleBusy = true;
    scheduleOnce(&HelloWorld::title_Enable, titleRestSeconds);
}

void HelloWorld::touchEnded(Vec2 point) {
    logTouch(point);
}

void HelloWorld::keyBackClicked() {
    if (isMultiLanguagePopupOpen && Lang_Main != nullptr) {
        Lang_Main->removeFromParent();
        demoClass::ZUNPromotion_ShowHomeScreenPopup(true);
        demoClass::ZUNPromotion_ShowMoreButton();
    } else {
        logDebug("Open Web View......");
        demoClass::getInstance();
    }
}

void HelloWorld::addButtons() {
    constexpr int onTop = 10000;
    musicItem =
        &addButton(musicButtonPicture(), DesignPoint{739, aboveTheScreen}, onTop, &HelloWorld::musicTapped);
    dropIn(*musicItem, 1, 209);

    languageItem = &addButton("MainScreen_multi.png", DesignPoint{60, aboveTheScreen} + towardsLeftEdge,
                              onTop, &HelloWorld::languageTapped);
    dropIn(*languageItem, 1.3F, 700);

    playItem = &addButton("MainScreen_play.png", DesignPoint{537, 0}, 2, &HelloWorld::playTapped);
    // The button grows from nothing while its menu rises from the bottom edge. Both wait a second
    // and take a second, so they end together.
    playItem->setScale(0);
    playItem->run(delay(1), backOut(scaleTo(1, DS)));
    playItem->parent()->run(delay(1), backOut(moveTo(1, DesignPoint{537, 208})));

    vocalItem = &addButton(voiceButtonPicture(), DesignPoint{160, aboveTheScreen} + towardsLeftEdge, onTop,
                           &HelloWorld::voiceTapped);
    dropIn(*vocalItem, 1.5F, 700);
}

// Each button has a menu of its own, which carries it in while the button itself pulses.
MenuItem& HelloWorld::addButton(std::string_view file, Vec2 point, int z, void (HelloWorld::*onTap)()) {
    const auto button_Clicked = [this, onTap](MenuItem& button) {
        // This also ends the endless pulse from `start_Button_Random_Effect`, so a tapped button
        // no longer pulses by itself.
        button.stopAllActions();
        button.run(pulse(0.3F, meanScale * 1.1F, meanScale));
        (this->*onTap)();
    };
    Menu& menu = *menus.emplace_back(&add(make<Menu>(), z));
    menu.setPosition(point);
    return placeOn(menu, make<MenuItem>(file, button_Clicked), {.scale = meanScale});
}

void HelloWorld::start_Button_Random_Effect() {
    for (MenuItem* button : {musicItem, languageItem, vocalItem}) {
        const Vec2 rest = button->scale();
        // The wait is drawn once for each button and then repeated. A fraction of 0.5 gives 2 + 2
        // * 0.5, which is 3 seconds in every round.
        button->run(forever(delay(2 + 2 * dice().fraction()), pulse(0.5F, rest + meanScale * 0.1F, rest)));
    }
}

void HelloWorld::musicTapped() {
    toggleMusic();
    // The picture is chosen from the switch, so the toggle has to come first.
    musicItem->setImage(musicButtonPicture());
    playButtonSound();
}

void HelloWorld::voiceTapped() {
    toggleVoice();
    vocalItem->setImage(voiceButtonPicture());
    playButtonSound();
}

void HelloWorld::languageTapped() {
    setTouchOff();
    scheduleOnce(&HelloWorld::setTouchOn, 1.5F);
    playButtonSound();
    LanguageSelection::openOver(*this, Lang_Main);
}

void HelloWorld::playTapped() {
    setTouchOff();
    soundEnable = false;
    setKeypadEnabled(false);
    // Touches open after 2.5 seconds and this timer fires after 3, so without this line an early
    // tap on Play would have its keypad opened again.
    unschedule(&HelloWorld::keyPadTouch);
    // The menu carries the position on the screen; the button's own is relative to it.
    add(ParticleSetup::create(), 1000).ShowParticle(false, playItem->parent()->position(), 0);
    demoClass::ZUNPromotion_HideMoreButton();
    scheduleOnce(&HelloWorld::navigateToPlayarea, 1);
}

void HelloWorld::navigateToPlayarea() {
    routes::fadeTo(routes::hub(1));
}

} // namespace pasture
