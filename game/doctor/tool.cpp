// What all tools do alike.
#include "game/doctor/tool.h"

#include "game/doctor/doctor_scene.h"

#include <algorithm>

namespace pasture::doctor {

// Holds what the tools share: their targets, their parked sprites and the icon in the panel.
// pick() shows the pending targets, follow() hides icon and panel while an item is carried, and
// release() brings both back and parks the item. A tool's work is over when no target is pending.
bool Tool::hasWorkLeft() const {
    return std::ranges::any_of(targets, &Target::isPending);
}

void Tool::freezeTargets() {
    for (Target& target : targets) {
        target.freeze(scene.body());
    }
}

void Tool::pick() {
    showTargets();
}

void Tool::release() {
    scene.Ideal_Animation();
    scene.settingPanel().ShowPanel();
    ToolIcon.setVisible(true);
    // Every tool that relies on this release() must have set MoveItem in its constructor.
    MoveItem->setPosition(ParkedPosition);
    hideTargets();
}

Sprite& Tool::addParked(std::string_view file, int z, Vec2 scale) {
    return placeOn(scene, file, {.offset = ParkedPosition, .scale = scale, .z = z});
}

Sprite& Tool::addTipProbe() {
    return addParked("IN_Swelling.png", hiddenZ, meanScale * -0.5F);
}

void Tool::addTarget(const Site& site) {
    targets.emplace_back(scene, scene.body(), scene.patient().rings, site);
}

void Tool::follow(Sprite& item, Vec2 point) {
    ToolIcon.setVisible(false);
    scene.settingPanel().HidePanel();
    item.setPosition(point);
}

std::optional<std::size_t> Tool::firstTargetMetBy(const Rect& probe) const {
    // If the probe meets several targets, the lowest index wins.
    for (std::size_t index = 0; index < targets.size(); ++index) {
        if (targets[index].isMetBy(probe)) {
            return index;
        }
    }
    return std::nullopt;
}

void Tool::showTargets() {
    std::ranges::for_each(targets, &Target::show);
}

void Tool::hideTargets() {
    std::ranges::for_each(targets, &Target::hide);
}

void Tool::stillTargets() {
    std::ranges::for_each(targets, &Target::still);
}

void Tool::Tool_Partical(Vec2 point) {
    constexpr int sparkleZ = 10000;
    constexpr std::string_view SparkleParticle = "Dressup_sparkle.plist";
    audio().playEffect("dress up sparkle.mp3");
    addBurst(scene, SparkleParticle, {.offset = point, .z = sparkleZ});
}

void Tool::Tool_Partical(Target& target) {
    Tool_Partical(target.point());
    // Moves only the marker, and with it the hit area; point() still gives the frozen place.
    target.marker().setPosition(ParkedPosition);
}

void Tool::shrinkAway(Sprite& decal) {
    decal.run(delay(0.5F), scaleTo(1, 0));
}

} // namespace pasture::doctor
