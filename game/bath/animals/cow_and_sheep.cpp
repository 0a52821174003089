// The baths of the cow and the sheep: soap, shampoo, shower, towel and ear bud.
#include "game/app/globals.h"
#include "game/bath/animals/barn_steps.h"
#include "game/bath/animals/coats.h"
#include "game/bath/baths.h"

namespace pasture {

using namespace bath;

namespace {

// What differs between the two in the use of the tools.
struct Treatment {
    // Describes two baths as data and hands one of them to setUp. The choice falls in init, and
    // the chosen bath's function fills in the scenery, the animal with its coat, and a Treatment.
    // From the Treatment stepsFor makes the five steps, so a change there reaches both animals.
    // What belongs to the screen and not to the animal is added last in init, before setUp takes
    // the plan over.
    DesignPoint shampooRing;
    std::string_view towelPraise;
    // The cow has two entries here and the sheep one. The list goes into the rule of the last step
    // beside earDirt, which has as many decals, so add or drop an ear in both.
    std::vector<Ear> ears;
    DecalSet earDirt;
    std::string_view earPraise;
};

// The steps stand in the order of their icons, 1 to 5, and init gives the tools five slots to
// match; a step more or less needs a change there too. Both callers pass a temporary, so no
// address inside it may be kept. Its texts are views of string literals, which last as long as the
// program.
std::vector<Step> stepsFor(const Treatment& animal) {
    constexpr DesignPoint onTheFlank{369, 460};
    return {
        {.icon = "phase3_cowbathicon1.png",
         .item = barn::soap,
         .prompts = {"USE THE FAVORITE SOAP .mp3"},
         .sound = "soap rub.mp3",
         .praise = "HMMM GOOD JOB .mp3",
         .rule = barn::soaping,
         .cheer = {.burst = onTheFlank}},
        {.icon = "phase3_cowbathicon2.png",
         .item =
             {.picture = "cowbath_Shampoo.png", .anchor = Anchor::Bottom, .rotation = -60, .flipped = true},
         .prompts = {"IT;S BUBBLE BATH .mp3", "IT;S SHAMPOO TIME .mp3"},
         .ring = animal.shampooRing,
         .sound = "shampoo rub.mp3",
         .praise = "PERFECT .mp3",
         .rule = ShampooRule{.drop = "cowbath_shampoo_Drop.png",
                             .dropAt = {-1, 121},
                             .dropRotation = 60,
                             .lands = {-130, 0},
                             .wholeBlobCounts = true},
         .cheer = {.burst = DesignPoint{595, 519}}},
        {.icon = "phase3_cowbathicon3.png",
         .item = barn::shower,
         .prompts = {"WASH IT WITH SHOWER .mp3"},
         .sound = "shower.mp3",
         .praise = "HA HA .mp3",
         .rule = ShowerRule{.rinse = {.step = 15},
                            .spray = {-110, 120},
                            .limit = barn::showerLimit,
                            .stopsAt = {barn::showerLimit, 0},
                            .sprayStopsAt = DesignPoint{180, 120} + Vec2{2 * I5_Width, 0}},
         .cheer = {.burst = DesignPoint{516, 369}}},
        {.icon = "phase3_cowbathicon4.png",
         .item = barn::towel,
         .prompts = {"IT;S TIME TO WIPE THE COW .mp3"},
         .sound = "towel.mp3",
         .praise = animal.towelPraise,
         .rule = TowelRule{},
         .cheer = {.burst = DesignPoint{380, 432}}},
        {.icon = "phase3_cowbathicon5.png",
         .item = {.picture = "phase3_cowbathmoveBud.png", .rotation = -30, .z = 100, .carriedAt = {}},
         .prompts = {"AWW SO MUCH DIRT IN THE EARS LET'S CLEAN IT .mp3"},
         .ringAfter = 0.1F,
         .sound = "ear bud.mp3",
         .praise = animal.earPraise,
         .rule = EarDabRule{.ears = animal.ears,
                            .dirt = animal.earDirt,
                            .dirtyBud = "phase3_cowbathmoveBud_Dirty.png",
                            .tip = {-50, 100}},
         .cheer = {.burst = onTheFlank}},
    };
}

// The width stretches the shadow sideways only: the cow's 1.32 gives a scale of 1.32 * fx across
// and DS upwards.
Prop shadow(DesignPoint at, float width) {
    return {"phase2_horsebath_sadow.png", {.at = at, .scale = {width * fx, DS}, .z = 2}};
}

BathPlan cowBath() {
    // The negative x scale mirrors the cow, and 0.38 then shrinks both axes alike. Only the third
    // of the five idle cues differs from the rest. Animation names belong to the skeleton: what is
    // "Ideal" here is "ideal" for the sheep, so the cues cannot be shared.
    return {
        .opening = barn::opening({"LET'S BATH THE COW.mp3", 1.51F}, 2.1F),
        .scenery = {{"phase3_cowbathBackground_i-phone.png", fullScreen()}, shadow({410, 200}, 1.32F)},
        .animal = {.skeleton = "foodCow",
                   .at = {380, 185},
                   .scale = Vec2{-fx, DS} * 0.38F,
                   .manners = {.idle = {{"Ideal"}, {"Ideal"}, {"Ideal_EB"}, {"Ideal"}, {"Ideal"}},
                               .idlePeriod = 5.2F,
                               .lookSeconds = 1.5F,
                               .look = {{"Happy_look_left"}},
                               .lookPause = 2},
                   .coat = cowCoat()},
        .steps = stepsFor(
            {.shampooRing = {593, 610},
             .towelPraise = "HMMM GOOD JOB .mp3",
             .ears = {{.target = {671, 595}, .ring = {679, 596}}, {.target = {449, 597}, .ring = {447, 603}}},
             .earDirt = {.pictures = "phase3_cowbathEar-Dirt%d.png",
                         .scale = 0.4F,
                         .steady = true,
                         .decals = {{.picture = 1, .bone = "L_Ear", .offset = {27, 20}, .rotation = 30},
                                    {.picture = 2, .bone = "R_Ear", .offset = {47, -24}}}},
             .earPraise = "VERY WELL DONE .mp3"}),
        .finale = barn::finale({"THE COW IS HAPPY AFTER THE BATH .mp3", 2.24F}),
    };
}

BathPlan sheepBath() {
    // This sheep holds her ear up and back.
    constexpr DesignPoint earShift{-54, 74};
    // The shift is added to the target and the ring alike, so they keep their distance: the target
    // comes to {462, 535} and the ring to {459, 530}.
    return {
        .opening = barn::opening({"THE SHEEP NEEDS BATHING LET'S HELP THE SHEEP .mp3", 3.31F}, 3.9F),
        .scenery = {{"phase3_sheepbathbg-iphone.png", fullScreen()}, shadow({418, 220}, 1.4F)},
        .animal = {.skeleton = "Sheep",
                   .at = {363, 191},
                   .scale = Vec2{-fx, DS} * 1.3F,
                   .manners = {.idle = {{"ideal"}, {"ideal"}, {"ideal with blinks"}, {"ideal"}, {"ideal"}},
                               .idlePeriod = 3.5F,
                               .lookSeconds = 2,
                               .look = onceThen("normal_idle_left", "ideal"),
                               .lookPause = 2},
                   .coat = sheepCoat()},
        .steps = stepsFor(
            {.shampooRing = {593, 607},
             .towelPraise = "PERFECT .mp3",
             .ears = {{.target = DesignPoint{516, 461} + earShift, .ring = DesignPoint{513, 456} + earShift}},
             .earDirt = {.pictures = "phase3_sheepbathear-dirt.png",
                         .scale = 0.4F,
                         .steady = true,
                         .mirrored = true,
                         .decals = {{.bone = "l ear", .offset = {-182, 140}}}},
             .earPraise = "THAT'S NICE .mp3"}),
        .finale = barn::finale({"THE SHEEP IS LOOKING SO GOOD NOW .mp3", 2.42F}),
    };
}

} // namespace

void phase3_cowbathview::init() {
    // The first and the last icon stand a whole number of points further out.
    constexpr DesignPoint spread = inDesignUnits({0, 6});
    // A 2 means the sheep, and any other value, such as 0, gives the cow. Only the chosen plan is
    // built.
    BathPlan chosen = bathview2character == 2 ? sheepBath() : cowBath();
    chosen.screenName = "phase3_cowbathview";
    chosen.depths = {.hints = 50, .hintsAfterSharing = 50, .bursts = 50};
    // This replaces the whole of tools, so it has to come before mirroredIcon is set. The spread
    // is added to the first slot and taken from the last, which widens the column at both ends.
    chosen.tools = barn::tools({{DesignPoint{953, 597} + spread,
                                 {953, 483},
                                 {953, 370},
                                 {956, 259},
                                 DesignPoint{940, 152} - spread}});
    chosen.tools.mirroredIcon = 3;
    // The plan is moved away here, so a later change to chosen would not reach the screen.
    setUp(std::move(chosen));
}

} // namespace pasture
