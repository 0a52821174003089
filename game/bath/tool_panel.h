// The board at the side of a bath with its five icons. Only an armed icon, at full opacity, can be picked.
#pragma once

#include "game/bath/bath_plan.h"
#include "game/ui/panel_owner.h"

namespace pasture::bath {

class ToolIcon : public Sprite {
public:
    ToolIcon(std::string_view file, Vec2 slot, int tool) : Sprite(file), SlotPosition(slot), tool(tool) {}

    [[nodiscard]] bool isArmed() const { return opacity() == OpacityFlag::Armed; }
    void arm() { setOpacity(OpacityFlag::Armed); }
    void dim();
    void pulse();
    // Its tool is in the child's hand.
    void take();
    // Still, at its size and in its slot, even if it was only just sliding in.
    void rest();
    // Low on the room's side, where a fingertip hides little of the picture.
    [[nodiscard]] Vec2 hintPoint() const;

    const Vec2 SlotPosition;
    // Counted from 1, top down.
    const int tool;
};

class ToolPanel {
public:
    void build(Node& scene, const BathPlan& plan);
    void PanelEntryEffect(const ToolPanelPlan& plan) const;
    void restIcons() const;
    void addGuides(std::vector<Guide>& guides) const;
    [[nodiscard]] ToolIcon& iconOf(const Step& step) const;

private:
    Sprite* back = nullptr;
    std::vector<ToolIcon*> icons;
};

} // namespace pasture::bath
