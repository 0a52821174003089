// Lays out the eleven languages and acts on a pick.
#include "game/ui/language_selection.h"

#include "engine/scene/menu.h"
#include "game/app/demo_class.h"
#include "game/app/globals.h"
#include "game/app/language.h"
#include "game/app/routes.h"

namespace pasture {
namespace {

// The popup spreads its 1024 x 768 over the whole window, not over the layout box.
constexpr float popupScaleX = windowSize.width / 1024;
constexpr float popupScaleY = windowSize.height / 768;
// A language's tag picks its cell: the remainder by 4 gives the column, the quotient the row. Tag
// 10 lands at 605, 201.
constexpr std::array<float, 4> columns{269, 440, 605, 765};
constexpr std::array<float, 3> rows{594, 393, 201};

// Language buttons use their index in `offeredLanguages` as tag, so these two must stay outside
// that range.
constexpr int dimmerTag = 1000;
constexpr int closeTag = 1001;

} // namespace

// Keeps the address of the owner's pointer, so `slot` must outlive the popup; `onExit` writes to
// it.
void LanguageSelection::openOver(Layer& owner, LanguageSelection*& slot) {
    slot = &owner.add(create(), 10000);
    slot->ownersSlot = &slot;
    slot->setX(-I5_Width);
}

void LanguageSelection::init() {
    isMultiLanguagePopupOpen = true;
    demoClass::ZUNPromotion_HideMoreButton();
    demoClass::ZUNPromotion_ShowHomeScreenPopup(false);
    I5_Height = 44;

    // The dimmer is a button that does nothing, which keeps taps from whatever lies under it.
    MenuItem& dimmerItem =
        addButton("Complete_PopupBg.png", dimmerTag, {512, 384}, {popupScaleX * 1.2F, popupScaleY});
    placeOn(dimmerItem, "PopUp_Box.png",
            {.offset = dimmerItem.localBox().centre(), .scale = unscaled, .rotation = 90});

    addButton("PopUp_Close.png", closeTag, {880, 691}, {fx, fy * 1.2F}, 10);
    for (int tag = 0; tag < std::ssize(offeredLanguages); ++tag) {
        addButton(numbered("Language_%d.png", tag), tag, {columns[tag % 4], rows[tag / 4]},
                  {fx * 0.6F, fy * 0.72F});
    }
}

void LanguageSelection::onExit() {
    // Clears the pointer only if it still names this popup, so one that leaves late cannot wipe
    // out its successor's entry.
    if (ownersSlot != nullptr && *ownersSlot == this) {
        *ownersSlot = nullptr;
        isMultiLanguagePopupOpen = false;
    }
}

// Each button gets a menu of its own, which carries its position and z. `popupPoint` is in the
// popup's 1024 x 768 space and is stretched to the window here.
MenuItem& LanguageSelection::addButton(std::string_view file, int tag, Vec2 popupPoint, Vec2 scale, int z) {
    Menu& menu = add(make<Menu>(), z);
    menu.setPosition({popupPoint.x * popupScaleX, popupPoint.y * popupScaleY});
    const auto tapped = [this](MenuItem& button) { Button_TouchMethod(button); };
    MenuItem& button = placeOn(menu, make<MenuItem>(file, tapped), {.scale = scale});
    button.setTag(tag);
    return button;
}

void LanguageSelection::Button_TouchMethod(const MenuItem& button) {
    if (button.tag() == closeTag) {
        close();
    } else if (button.tag() != dimmerTag) {
        pick(offeredLanguages[button.tag()].id);
    }
}

// Does not reset the open flag itself: removal leads to `onExit`, which clears both the flag and
// the owner's pointer. `pick` must clear the flag directly, because there the popup stays in the
// scene until the cut.
void LanguageSelection::close() {
    demoClass::ZUNPromotion_ShowMoreButton();
    playButtonSound();
    if (isMainScreen) {
        demoClass::ZUNPromotion_ShowHomeScreenPopup(true);
    }
    removeFromParent();
}

void LanguageSelection::pick(int languageID) {
    isMultiLanguagePopupOpen = false;
    playButtonSound();
    pickLanguage(languageID);
    // Out of sight and of reach, but still running for its timer.
    setPosition(ParkedPosition);
    if (isMainScreen) {
        demoClass::ZUNPromotion_ShowMoreButton();
    }
    // Reads the global `LanguageID`, not the parameter, whose name differs only in case.
    demoClass::My_LanguageCodeIs(LanguageID);
    scheduleOnce(&LanguageSelection::navigate, 0.2F);
}

void LanguageSelection::navigate() {
    soundEnable = false;
    routes::cutTo(routes::title);
}

} // namespace pasture
