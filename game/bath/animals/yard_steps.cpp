// The farmyard's soap, shampoo, shower, towel and comb.
#include "game/bath/animals/yard_steps.h"

namespace pasture::bath::yard {

Cues delight() {
    return onceThen("happy_animation", "idle");
}

Step soap(DesignPoint ring, const SoapRule& rule) {
    return {.icon = "Phase2_CatBathView_icon_1.png",
            .item = {.picture = "Phase2_CatBathView_Soap.png"},
            .prompts = {"USE THE FAVORITE SOAP .mp3"},
            .ring = ring,
            .sound = "soap rub.mp3",
            .praise = "HMMM GOOD JOB .mp3",
            .rule = rule,
            .cheer = {.burst = DesignPoint{540, 313}}};
}

Step shampoo(DesignPoint ring, ShampooRule rule) {
    rule.drop = "shampoo_Drop.png";
    rule.dropAt = {58, 130};
    return {.icon = "Phase2_BathView_icon_4.png",
            .item = {.picture = "Shampoo.png", .anchor = Anchor::Bottom, .rotation = 90},
            .prompts = {"IT;S SHAMPOO TIME .mp3"},
            .ring = ring,
            .sound = "soap rub.mp3",
            .rule = rule,
            .cheer = {.burst = DesignPoint{512, 478}}};
}

Step shower(const MoveItemPlan& item, const ShowerRule& rule, std::string_view cheer) {
    return {.icon = "Phase2_CatBathView_icon_2.png",
            .item = item,
            .prompts = {"WASH IT WITH SHOWER .mp3"},
            .sound = "shower.mp3",
            .rule = rule,
            .cheer = {.burst = overTheBack, .voice = {cheer}, .cues = delight()}};
}

Step towel(const TowelRule& rule) {
    return {.icon = "Phase2_CatBathView_icon_3.png",
            .item = {.picture = "Phase2_CatBathView_Towel.png"},
            .sound = "towel.mp3",
            .rule = rule,
            .cheer = {.burst = overTheBack, .cues = delight()}};
}

Step comb(DesignPoint ring, const CombRule& rule) {
    return {.icon = "Phase3_DonkeyBathView_icon_5.png",
            .item = {.picture = "phase2_henBath_Comb.png", .z = 100},
            .prompts = {"COMB PROPERLY.mp3"},
            .ring = ring,
            .ringAfter = 0.1F,
            .rule = rule,
            .cheer = {.burst = layoutCentre, .burstAfter = 0.1F}};
}

GermPopupPlan germPopup(bool& flag, std::string_view skin) {
    return {.flag = &flag,
            .backdrop = "Complete_PopupBg.png",
            // Small enough for its dark rim to lie round the close-up.
            .backdropScale = unscaled * 0.38F,
            .skin = skin,
            .germs = "Germ_",
            .kinds = 3,
            .closeSound = "Other button.mp3"};
}

} // namespace pasture::bath::yard
