// The tool panel's places on either side of the window.
#include "game/doctor/tool_panel.h"

namespace pasture::doctor {
namespace {

constexpr int panelZ = 10;

struct SideLayout {
    Vec2 edge;
    float boardX;
    float slotX;
    // From its place to where a piece waits, off the screen.
    DesignPoint away;
};

constexpr SideLayout layoutOf(ToolPanelLayout::Side side) {
    constexpr SideLayout left{.edge = towardsLeftEdge, .boardX = 70, .slotX = 75, .away = {-500, 0}};
    constexpr SideLayout right{.edge = towardsRightEdge, .boardX = 945, .slotX = 950, .away = {500, 0}};
    return side == ToolPanelLayout::Side::Left ? left : right;
}

} // namespace

ToolPanel::ToolPanel(Node& layer, const ToolPanelLayout& layout, ToolSet toolSet) : layout(layout) {
    const SideLayout side = layoutOf(layout.side);
    board =
        &slideIn(layer, "FV_Side_Panel_L.png", DesignPoint{side.boardX, layoutCentre.y} + side.edge, 0.5F);
    int picture = toolSet == ToolSet::Arrows ? 1 : 11;
    for (std::size_t tool = 0; tool < toolCount; ++tool) {
        icons[tool] = &slideIn(layer, numbered("IN_Tool_Panel_%d.png", picture++), ToolSlot(tool), 0.7F);
    }
}

Vec2 ToolPanel::ToolSlot(std::size_t tool) const {
    const SideLayout side = layoutOf(layout.side);
    return DesignPoint{side.slotX, layout.slotY[tool]} + side.edge;
}

Sprite& ToolPanel::slideIn(Node& layer, std::string_view file, Vec2 home, float wait) const {
    const Vec2 halfWayUp{home.x, layoutCentre.y * fy};
    Sprite& piece =
        placeOn(layer, file,
                {.at = layoutOf(layout.side).away, .offset = halfWayUp, .scale = layout.scale, .z = panelZ});
    piece.run(delay(wait), moveTo(0.5F, home));
    return piece;
}

std::vector<Guide> ToolPanel::guides() const {
    std::vector<Guide> pieces{{board, -1, panelZ}};
    for (Sprite* icon : icons) {
        pieces.push_back({icon, -1, panelZ});
    }
    return pieces;
}

} // namespace pasture::doctor
