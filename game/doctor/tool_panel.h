// The board at the side of a doctor scene and its five icons, which slide in and fan out.
#pragma once

#include "game/doctor/patient.h"
#include "game/ui/panel_owner.h"

namespace pasture::doctor {

class ToolPanel {
public:
    ToolPanel(Node& layer, const ToolPanelLayout& layout, ToolSet toolSet);

    // Tools count from 0.
    [[nodiscard]] Vec2 ToolSlot(std::size_t tool) const;
    [[nodiscard]] Sprite& icon(std::size_t tool) const { return *icons[tool]; }
    [[nodiscard]] std::vector<Guide> guides() const;

private:
    Sprite& addPiece(Node& layer, std::string_view file, Vec2 home, float wait) const;

    ToolPanelLayout layout;
    Sprite* board;
    std::array<Sprite*, toolCount> icons{};
};

} // namespace pasture::doctor
