// The tool panel's places on either side of the window.
#include "game/doctor/tool_panel.h"

namespace pasture::doctor {
namespace {

// Puts the board and its icons at one side of the window and lets each slide in to its place. The
// constructor sends every piece through addPiece, the board with a wait of 0.5 and the icons with
// 0.7, so the board leads. ToolSlot gives the resting place of each icon, and guides lists the
// same pieces, board first.
constexpr int panelZ = 10;

constexpr float boardX(Side side) {
    return side == Side::Left ? 70 : 945;
}

} // namespace

ToolPanel::ToolPanel(Node& layer, const ToolPanelLayout& layout, ToolSet toolSet) : layout(layout) {
    const Vec2 middle = DesignPoint{boardX(layout.side), layoutCentre.y} + towardsEdge(layout.side);
    board = &addPiece(layer, sideBoardPicture, middle, 0.5F);
    // Arrows starts at picture 1 and the other set at 11, and each icon takes the next number:
    // tool 2 shows picture 3 or 13.
    int picture = toolSet == ToolSet::Arrows ? 1 : 11;
    for (std::size_t tool = 0; tool < toolCount; ++tool) {
        icons[tool] = &addPiece(layer, numbered("IN_Tool_Panel_%d.png", picture++), ToolSlot(tool), 0.7F);
    }
}

Vec2 ToolPanel::ToolSlot(std::size_t tool) const {
    return DesignPoint{boardX(layout.side) + 5, layout.slotY[tool]} + towardsEdge(layout.side);
}

Sprite& ToolPanel::addPiece(Node& layer, std::string_view file, Vec2 home, float wait) const {
    // Each piece starts at the board's middle height, whatever its own slot, so the icons spread
    // up and down as they arrive. home is in window units already, hence the fy on the layout's
    // height.
    const Vec2 halfWayUp{home.x, layoutCentre.y * fy};
    Sprite& piece = placeOn(layer, file, {.offset = home, .scale = layout.scale, .z = panelZ});
    return slideIn(piece, halfWayUp + offstage(layout.side), wait);
}

std::vector<Guide> ToolPanel::guides() const {
    std::vector<Guide> pieces{{board, -1, panelZ}};
    for (Sprite* icon : icons) {
        pieces.push_back({icon, -1, panelZ});
    }
    return pieces;
}

} // namespace pasture::doctor
