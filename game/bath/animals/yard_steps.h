// The steps that the puppy, the pig and the donkey have in common. Each bath adds what is its own.
#pragma once

#include "game/bath/bath_plan.h"

namespace pasture::bath::yard {

// Where the shower and the towel are cheered.
inline constexpr DesignPoint overTheBack{516, 369};

[[nodiscard]] Cues delight();

[[nodiscard]] Step soap(DesignPoint ring, const SoapRule& rule = {.step = 5});
// The rule's drop is filled in.
[[nodiscard]] Step shampoo(DesignPoint ring, ShampooRule rule);
[[nodiscard]] Step shower(const MoveItemPlan& item, const ShowerRule& rule, std::string_view cheer);
[[nodiscard]] Step towel(const TowelRule& rule = {.dryBelow = 11});
[[nodiscard]] Step comb(DesignPoint ring, const CombRule& rule);
[[nodiscard]] GermPopupPlan germPopup(bool& flag, std::string_view skin);

} // namespace pasture::bath::yard
