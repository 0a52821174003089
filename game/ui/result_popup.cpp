// Builds the result board and acts on its two buttons.
#include "game/ui/result_popup.h"

#include "engine/scene/label.h"
#include "game/ui/motions.h"
#include "game/ui/setting_panel.h"

namespace pasture {
namespace {

// Lays out the board and turns a touch on one of its buttons into a change of scene. The buttons
// are plain sprites, so the activity has to pass its touches to press, which makes the hit test
// itself. The board is built at scale 0 and grow brings it to full size.
constexpr Vec2 buttonScale = meanScale * 1.5F;

} // namespace

ResultPopup::ResultPopup(const Style& style) : style(style) {
    const Vec2 offset = style.offset;
    placeOn(*this, style.backdrop,
            {.at = layoutCentre, .offset = offset, .scale = axisScale * style.backdropScale});
    placeOn(*this, "horseriding_popup.png",
            {.at = layoutCentre, .offset = offset, .scale = axisScale * style.frameScale});
    menuButton =
        &placeOn(*this, "horseriding_menu.png", {.at = {400, 300}, .offset = offset, .scale = buttonScale});
    replayButton =
        &placeOn(*this, "horseriding_reply.png", {.at = {624, 300}, .offset = offset, .scale = buttonScale});
    resultLabel = &placeOn(*this, make<Label>("Level Completed", "cambria", style.headlineSize),
                           {.at = {510, 484}, .offset = offset, .scale = meanScale});
    setScale(0);
}

void ResultPopup::setHeadline(std::string_view text) {
    resultLabel->setText(text);
}

void ResultPopup::grow(float wait) {
    run(delay(wait), scaleTo(0.5F, 1));
}

ResultPopup::Choice ResultPopup::press(Vec2 point, Layer& activity, SettingPanel& panel) {
    // The buttons' boxes are in the board's own space, so the point goes from the layer to the
    // world and then to the board.
    const Vec2 onBoard = toLocal(activity.toWorld(point));
    const bool toMenu = menuButton->box().holds(onBoard);
    if (!toMenu && !replayButton->box().holds(onBoard)) {
        return Choice::None;
    }
    // Off before exitDelay begins, so that a second tap in that time does not start another change
    // of scene.
    activity.setTouchEnabled(false);
    panel.setKeypadEnabled(false);
    playButtonSound();
    (toMenu ? menuButton : replayButton)->run(pulse(0.2F, meanScale * 1.4F, buttonScale));
    after(style.exitDelay,
          [destination = toMenu ? style.menu : style.replay] { routes::fadeTo(destination); });
    return toMenu ? Choice::Menu : Choice::Replay;
}

} // namespace pasture
