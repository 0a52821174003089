// One of the doctor's tools: what follows the finger, the targets on the animal, and the step that treats
// them.
#pragma once

#include "game/doctor/target.h"

namespace pasture::doctor {

// It is a child of the scene's layer, so that its timers freeze and end with the scene. Its sprites are too.
class Tool : public Node {
public:
    Tool(DoctorScene& scene, Sprite& icon) : scene(scene), ToolIcon(icon) {}

    [[nodiscard]] Sprite& icon() const { return ToolIcon; }
    [[nodiscard]] bool hasWorkLeft() const;
    // Where the hand leads this tool.
    [[nodiscard]] virtual Vec2 hintPoint() const { return targets.front().point(); }

    virtual void freezeTargets();
    virtual void pick();
    virtual void carry(Vec2 finger) = 0;
    // The finger was lifted before a step took the tool out of the hand.
    virtual void release();

protected:
    static constexpr int itemZ = 100;
    // For what a tool is brought to: just under the ring that shows the way there.
    static constexpr int underRingsZ = Target::inFrontOfAnimal - 3;
    static constexpr int hiddenZ = -100;
    // Touch stays off this long after the plucker or the tissue is put back.
    static constexpr float puttingBackSeconds = 0.6F;

    Sprite& addParked(std::string_view file, int z = itemZ, Vec2 scale = axisScale);
    // An unseen box for the point of a tool.
    Sprite& addTipProbe();
    void addTarget(const Site& site);

    // The item leaves the tool panel for `point`, and the buttons get out of its way.
    void follow(Sprite& item, Vec2 point);
    // Only the first, where targets lie close together.
    [[nodiscard]] std::optional<std::size_t> firstTargetMetBy(const Rect& probe) const;
    void showTargets();
    void hideTargets();
    void stillTargets();
    // The sparkle that ends a step.
    void Tool_Partical(Vec2 point);
    void Tool_Partical(Target& target);
    static void shrinkAway(Sprite& decal);

    DoctorScene& scene;
    Sprite& ToolIcon;
    Sprite* MoveItem = nullptr;
    std::vector<Target> targets;
};

} // namespace pasture::doctor
