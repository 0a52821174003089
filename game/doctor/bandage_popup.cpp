// The popup's layout, in the units of its veil, and its buttons.
#include "game/doctor/bandage_popup.h"

#include "game/ui/motions.h"

namespace pasture::doctor {
namespace {

// Lays its buttons out once as children of the board, and afterwards opens and closes by scaling
// the board and the designs. Touches arrive in the parent's space and pass through world space
// into the board's own before they are held against a button's box.
constexpr int designsInRow = 5;
constexpr Vec2 firstDesign{535, 870};
constexpr Vec2 nextInRow{110, 0};
constexpr Vec2 nextRow{0, -240};
constexpr float growSeconds = 0.2F;

Action bob() {
    return pulse(0.2F, unscaled * 0.9F, unscaled);
}

} // namespace

BandagePopup::BandagePopup() : Sprite("Complete_PopupBg.png") {
    placeOn(*this, "Bandaid_pop_Panel.png", {.offset = {762, 760}, .scale = unscaled * 1.2F});
    PopupClose = &placeOn(*this, "Bandaid_pop_Close-Button.png", attachedAt({1030, 1030}));
    for (int index = 0; index < std::ssize(DesignButton); ++index) {
        // Index 7 gives row 1 and column 2, and so the point (535 + 2 * 110, 870 - 240) = (755,
        // 630).
        const auto [row, column] = std::div(index, designsInRow);
        const Vec2 point =
            firstDesign + nextInRow * static_cast<float>(column) + nextRow * static_cast<float>(row);
        DesignButton[index] = &placeOn(*this, numbered("Bandaid_pop_%d.png", index + 1), attachedAt(point));
    }
    setDesignScale(0);
}

void BandagePopup::open() {
    // Arms the button at once, even if the cool-down of the last closing is still running.
    PopupClose->setOpacity(OpacityFlag::Armed);
    run(scaleTo(growSeconds, axisScale * 1.1F));
    setDesignScale(1);
}

void BandagePopup::close() {
    run(scaleTo(growSeconds, 0));
    setDesignScale(0);
}

std::optional<int> BandagePopup::pressDesign(Vec2 touch) {
    for (int index = 0; index < std::ssize(DesignButton); ++index) {
        if (isHit(*DesignButton[index], touch)) {
            DesignButton[index]->run(bob());
            return index + 1;
        }
    }
    return std::nullopt;
}

// The opacity doubles as the button's state. An accepted press sets CoolingDown, and a fade of no
// length arms it again a second later, so a double tap closes once.
bool BandagePopup::pressClose(Vec2 touch) {
    if (!isHit(*PopupClose, touch) || PopupClose->opacity() != OpacityFlag::Armed) {
        return false;
    }
    PopupClose->setOpacity(OpacityFlag::CoolingDown);
    PopupClose->run(delay(1), fadeTo(0, OpacityFlag::Armed));
    PopupClose->run(bob());
    return true;
}

bool BandagePopup::isHit(const Sprite& button, Vec2 touch) const {
    return button.box().holds(toLocal(parent()->toWorld(touch)));
}

void BandagePopup::setDesignScale(float scale) {
    for (Sprite* design : DesignButton) {
        design->setScale(scale);
    }
}

} // namespace pasture::doctor
