// Lays out the icons and slides them in.
#include "game/bath/tool_panel.h"

#include "game/ui/action_effects.h"
#include "game/ui/motions.h"
#include "game/ui/timed_actions.h"

#include <algorithm>

namespace pasture::bath {
namespace {

// Builds the board and one icon for each step that names a picture, slides them in and switches
// the icons between armed, dimmed and taken. An icon's number follows the order of the steps and
// sets its entry timing and whether it is mirrored. build has to run before PanelEntryEffect,
// addGuides and iconOf, which use what it stores.
constexpr int backZ = 1;
constexpr int iconZ = 2;
constexpr float entryWait = 1;

} // namespace

void ToolIcon::dim() {
    rest();
    setOpacity(OpacityFlag::Dimmed);
}

void ToolIcon::pulse() {
    run(forever(pasture::pulse(0.5F, meanScale * 0.9F, meanScale)));
}

void ToolIcon::take() {
    rest();
    // This has to follow rest, which sets the full scale again.
    setScale(0);
}

void ToolIcon::rest() {
    // Actions stop first, because a slide or the endless pulse would overwrite the position and
    // scale set below.
    stopAllActions();
    setPosition(SlotPosition);
    setScale(meanScale);
}

Vec2 ToolIcon::hintPoint() const {
    const bool onTheLeft = SlotPosition.x < Vec2(layoutCentre).x;
    return SlotPosition + DesignPoint{onTheLeft ? 20.0F : -20.0F, -20};
}

void ToolPanel::build(Node& scene, const BathPlan& plan) {
    const ToolPanelPlan& tools = plan.tools;
    const bool left = tools.side == Side::Left;
    const Vec2 edge = towardsEdge(tools.side);
    back =
        &placeOn(scene, tools.back,
                 {.at = {left ? 90.0F : 946.0F, 377}, .offset = edge, .scale = tools.backScale, .z = backZ});

    for (const Step& step : plan.steps) {
        if (step.icon.empty()) {
            continue;
        }
        // The count of icons so far is the next slot, so steps without an icon leave no gap: if
        // the second of three has none, the third gets slot index 1 and tool number 2.
        const Vec2 slot = tools.slots.at(icons.size()) + edge;
        ToolIcon& icon =
            placeOn(scene, make<ToolIcon>(step.icon, slot, static_cast<int>(icons.size()) + 1),
                    {.offset = slot, .scale = tools.iconScale, .z = iconZ, .opacity = OpacityFlag::Dimmed});
        icon.setFlipX(icon.tool == tools.mirroredIcon);
        icons.push_back(&icon);
    }
}

void ToolPanel::PanelEntryEffect(const ToolPanelPlan& plan) const {
    const auto entry = plan.side == Side::Left ? ActionEffects::EntryFromLeft : ActionEffects::EntryFromRight;
    CCActionEffects::CCEntryAction(*back, 0.2F, entryWait, entry);
    for (ToolIcon* icon : icons) {
        CCActionEffects::CCEntryAction(*icon, 0.3F * static_cast<float>(icon->tool), entryWait, entry);
        if (plan.entersWithSound) {
            back->parent()->run(delay(entryWait), CCSoundAction::create("PANNEL ENTRY.mp3", 0.44F));
        }
    }
}

void ToolPanel::restIcons() const {
    std::ranges::for_each(icons, &ToolIcon::rest);
}

void ToolPanel::addGuides(std::vector<Guide>& guides) const {
    // The later z values repeat those from build, which keeps the icons above the board.
    guides.push_back({.node = back, .zDuringCapture = -1, .zAfterwards = backZ});
    for (ToolIcon* icon : icons) {
        guides.push_back({.node = icon, .zDuringCapture = -2, .zAfterwards = iconZ});
    }
}

ToolIcon& ToolPanel::iconOf(const Step& step) const {
    // The step's icon must have been added by build, since the result of find is dereferenced
    // directly. If two icons share a picture, the first is returned.
    return **std::ranges::find(icons, step.icon, &Sprite::file);
}

} // namespace pasture::bath
