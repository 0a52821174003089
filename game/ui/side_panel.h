// What the boards of tools and foods at the side of the window have in common.
#pragma once

#include "game/app/scene_layer.h"

#include <array>

namespace pasture {

enum class Side { Left, Right };

inline constexpr std::string_view sideBoardPicture = "FV_Side_Panel_L.png";
// Of the five icons, top down, in design units.
inline constexpr std::array<float, 5> slotHeights{604, 494, 384, 274, 164};

[[nodiscard]] constexpr Vec2 towardsEdge(Side side) {
    return side == Side::Left ? towardsLeftEdge : towardsRightEdge;
}

// From a piece's place to where it waits, out of sight.
[[nodiscard]] constexpr DesignPoint offstage(Side side) {
    return {side == Side::Left ? -500.0F : 500.0F, 0};
}

// The piece waits at `from`, and then slides to where it stands now.
inline Sprite& slideIn(Sprite& piece, Vec2 from, float wait) {
    piece.run(delay(wait), moveTo(0.5F, piece.position()));
    piece.setPosition(from);
    return piece;
}

// The same, straight in from its side.
inline Sprite& slideIn(Sprite& piece, Side side, float wait) {
    return slideIn(piece, piece.position() + offstage(side), wait);
}

} // namespace pasture
