// What the baths of the hen, the horse, the cow and the sheep have in common.
#pragma once

#include "game/bath/bath_plan.h"

namespace pasture::bath::barn {

// Gives the barn animals' bath plans their common parts: ready-made constants for the soap, the
// shower and the towel, and small builders that fill in the fixed settings. What differs between
// animals comes in as an argument: the line, the voice gate value and the slots.
inline constexpr MoveItemPlan soap{.picture = "phase2_henBath_Soap.png"};
inline constexpr MoveItemPlan shower{
    .picture = "phase2_henBath_Shower.png", .anchor = {0.17F, 0.7F}, .carriedAt = {}};
inline constexpr MoveItemPlan towel{.picture = "phase2_henBath_Towel.png"};

inline constexpr SoapRule soaping{.step = 15, .soundsOnFullFoam = true};
inline constexpr float showerLimit = 321 * fx + 2 * I5_Width;

[[nodiscard]] inline Opening opening(Line line, float voiceGateOpensAt) {
    return {.touchOffFor = 1, .voiceAfter = 0.5F, .lines = {line}, .voiceGateOpensAt = voiceGateOpensAt};
}

// The array type fixes the number of slots at five, so a list of another length does not compile.
[[nodiscard]] inline ToolPanelPlan tools(const std::array<DesignPoint, 5>& slots) {
    return {.back = "phase2_henBath_Panel_back.png",
            .iconScale = axisScale,
            .slots = slots,
            .entersWithSound = true,
            .firstHintAfter = 1.5F,
            .tapSounds = {"tap.mp3"}};
}

[[nodiscard]] inline Finale finale(Line line) {
    return {.after = 2, .lines = {line}, .burstAfter = 0.1F};
}

} // namespace pasture::bath::barn
