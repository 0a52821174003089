// The baths of the hen and the horse: soap, shower, towel, ice bag and comb.
#include "game/app/globals.h"
#include "game/bath/animals/barn_steps.h"
#include "game/bath/animals/coats.h"
#include "game/bath/baths.h"

namespace pasture {

using namespace bath;

namespace {

// Describes the baths of two animals as data and gives the chosen one to setUp. A Treatment from
// hen() or horse() holds the prompts, places and decals in which they differ, and stepsFor
// completes its shower and builds the five steps from it. henBath and horseBath add the scenery,
// the animal and the spoken lines around those steps. The screen's own settings come last, in
// init, and have to be in place before setUp takes the plan. The swelling and germ pictures are
// shared, so a new picture changes both animals.
constexpr const char* swellingPicture = "phase2_henBath_Swelling.png";
constexpr const char* germsPicture = "phase2_henBath_Germs_on_body.png";

// What differs between the two in the use of the tools.
struct Treatment {
    std::string_view soapPrompt;
    // Only the horse sets this. The hen leaves it out, so her towel step gets one empty prompt and
    // not an empty list.
    std::string_view towelPrompt;
    std::string_view icePrompt;
    std::string_view combPrompt;
    // Holds just the part that depends on the animal: the rinse, and for the horse also the body
    // and the aim. The spray and the stopping places are filled in by stepsFor.
    ShowerRule shower;
    DecalSet swelling;
    // The horse's bag lies {-15, 10} from the swelling; the hen leaves this at its default.
    DesignPoint bagBesideSwelling;
    DesignPoint iceBurst;
    DecalSet germs;
    DesignPoint germRing;
    DesignPoint combLandsAt;
    std::string_view skin;
    // Goes into the cheer of all five steps. The horse leaves it empty, so his cheers bring no
    // cues.
    Cues afterEachStage;
};

// Takes the Treatment by value because it writes into the shower; the caller's copy stays as it
// was.
std::vector<Step> stepsFor(Treatment animal) {
    // These four members are the same for both animals and overwrite whatever the Treatment
    // brought, so setting them in hen() or horse() would have no effect.
    animal.shower.spray = {-130, 90};
    animal.shower.limit = barn::showerLimit;
    animal.shower.stopsAt = {barn::showerLimit, 0};
    // The height agrees with the two values above: the shower stops at 0 and its spray is 90 from
    // it, so the spray stops at 90 as well. A change to the spray's height belongs in both places.
    animal.shower.sprayStopsAt = DesignPoint{170, 90} + Vec2{2 * I5_Width, 0};
    // A short name for the list inside the parameter, so it is good only until this function
    // returns.
    const Cues& cues = animal.afterEachStage;
    return {
        {.icon = "Phase2_HenBathView_icon_1.png",
         .item = barn::soap,
         .prompts = {animal.soapPrompt},
         .sound = "soap rub.mp3",
         .praise = "GOOD 1.mp3",
         .rule = barn::soaping,
         .cheer = {.burst = layoutCentre, .cues = cues}},
        {.icon = "Phase2_HenBathView_icon_2.png",
         .item = barn::shower,
         .prompts = {"IT;S SHOWER TIME .mp3"},
         .sound = "shower.mp3",
         .praise = "GOOD 1.mp3",
         .rule = animal.shower,
         .cheer = {.burst = layoutCentre, .voice = {"GOOD .mp3"}, .cues = cues}},
        {.icon = "Phase2_HenBathView_icon_3.png",
         .item = barn::towel,
         .prompts = {animal.towelPrompt},
         .sound = "towel.mp3",
         .praise = "HA HA YOU DOING NICELY .mp3",
         .rule = TowelRule{},
         .cheer = {.burst = layoutCentre, .cues = cues}},
        {.icon = "Phase2_HenBathView_icon_4.png",
         .item = {.picture = "phase2_henBath_Ice_Bag.png"},
         .prompts = {animal.icePrompt},
         .ringAfter = 0.1F,
         .sound = "ice bag.mp3",
         .praise = "GOOD 1.mp3",
         .rule = IceBagRule{.swelling = animal.swelling, .beside = animal.bagBesideSwelling, .frosty = true},
         .cheer = {.burst = animal.iceBurst, .cues = cues}},
        {.icon = "Phase2_HenBathView_icon_5.png",
         .item = {.picture = "phase2_henBath_Comb.png",
                  .startOffset = DesignPoint{0, -30},
                  .carriedAt = DesignPoint{0, 100}},
         .prompts = {animal.combPrompt},
         .ring = animal.germRing,
         .ringAfter = 0.1F,
         .praise = "ALL GONE .mp3",
         .rule = CombRule{.ridingPatch = animal.germs,
                          .landsAt = animal.combLandsAt,
                          .popup = {.flag = &popupopen[12],
                                    .backdrop = "phase2_henBath_Background_i-phonedark.png",
                                    .skin = animal.skin,
                                    .germs = "phase2_henBath_Germ_",
                                    .kinds = 6,
                                    .closeSound = "tap button.mp3"}},
         .cheer = {.burst = layoutCentre, .burstAfter = 0.1F, .cues = cues}},
    };
}

// Her swelling rides on the comb's bone: the one called "Head" does not nod with her.
Treatment hen() {
    // Both decal sets are mirrored at scale 0.4, each with a fit that gives only an origin for its
    // bone. The ring at {436, 367} and the place where the comb lands at {436, 371} lie 4 units
    // apart, so move them together with the germs. At the end of each stage "Happy" plays once and
    // "Ideal" follows.
    return {.soapPrompt = "ov hens favourite soap.mp3",
            .icePrompt = "o ho ice pack for the hen.mp3",
            .combPrompt = "SO MANY GERMS AND INSECTS LET'S REMOVE THEM .mp3",
            .shower = {.rinse = {.step = 10, .wetted = 20}},
            .swelling = {.pictures = swellingPicture,
                         .scale = 0.4F,
                         .mirrored = true,
                         .decals = {{.bone = "THair", .offset = {199, 32}}},
                         .fits = {{.bone = "THair", .origin = Vec2{-189, 569}}}},
            .iceBurst = {504, 616},
            .germs = {.pictures = germsPicture,
                      .scale = 0.4F,
                      .mirrored = true,
                      .decals = {{.bone = "Body", .offset = {109, -72}}},
                      .fits = {{.bone = "Body", .origin = Vec2{-32, 332}}}},
            .germRing = {436, 367},
            .combLandsAt = {436, 371},
            .skin = "phase2_henBath_Zoomed_View.png",
            .afterEachStage = onceThen("Happy", "Ideal")};
}

// The water counts anywhere above his hooves.
Treatment horse() {
    // The rectangle for the body starts at height 275 and is 493 high, so it reaches up to 768.
    // Swelling and germs both ride on "bone16" but have different origins, {605, 1500} and {308,
    // 1019}, because a fit belongs to its own set. The scale of -0.5 turns both pictures half
    // round at half size, and the rotation of 30 comes on top.
    return {
        .soapPrompt = "APPLY THE SOAP .mp3",
        .towelPrompt = "WIPE THE HORSE PROPERLY .mp3",
        .icePrompt = "AN ICE BAG FOR THE HORSE .mp3",
        .combPrompt = "AHA AH INSECTS ON THE HORSE BODY LET'S CLEAN THEM .mp3",
        .shower = {.rinse = {.step = 10, .wetted = 26}, .body = {0, 275, 965, 493}, .aimedByFinger = true},
        .swelling = {.pictures = swellingPicture,
                     .scale = -0.5F,
                     .steady = true,
                     .decals = {{.bone = "bone16", .offset = {45, 60}, .rotation = 30}},
                     .fits = {{.bone = "bone16", .origin = Vec2{605, 1500}}}},
        .bagBesideSwelling = {-15, 10},
        .iceBurst = {615, 642},
        .germs = {.pictures = germsPicture,
                  .scale = -0.5F,
                  .steady = true,
                  .decals = {{.bone = "bone16", .offset = {-45, -70}, .rotation = 30}},
                  .fits = {{.bone = "bone16", .origin = Vec2{308, 1019}}}},
        .germRing = {505, 491},
        .combLandsAt = {503, 500},
        .skin = "phase2_horsebath_germs-bg.png"};
}

BathPlan henBath() {
    // The window is listed ahead of the background and the loose things after both; keep that
    // order, since these pictures are given no z here to sort them. The negative x scale mirrors
    // the hen.
    return {
        .opening = barn::opening({"ov the hen is so dirty lets clean the hen.mp3", 2.84F}, 3.5F),
        .scenery = {{"phase2_henBath_Window_i-phone.png", fullScreen()},
                    {"phase2_henBath_Background_i-phone.png", fullScreen()},
                    {"phase2_henBath_Dustbin.png", {.at = {491, 76}}},
                    {"phase2_henBath_Seed_Sack.png", {.at = {135, 363}}},
                    {"phase2_henBath_Grass_2.png", {.at = {282, 278}}},
                    {"phase2_henBath_Grass_1.png", {.at = {682, 318}}},
                    {"phase2_henBath_Grass_Round.png", {.at = {107, 170}}}},
        .animal = {.skeleton = "Hen",
                   .at = {492, 165},
                   .scale = Vec2{-fx, DS} * 0.73F,
                   .manners = {.idle = looped("Ideal")},
                   .coat = henCoat()},
        .steps = stepsFor(hen()),
        .finale = barn::finale({"look the hen is perfectly ok.mp3", 2.22F}),
    };
}

BathPlan horseBath() {
    // Unlike the hen, the horse is not mirrored: his scale is meanScale * 0.3 with no minus. His
    // shadow is the one picture here with a z of its own, 2. He also has a list of look cues,
    // where the hen only idles.
    return {
        .opening =
            barn::opening({"OH HO THE HORSE IS DIRTY AND MESSY LET'S CLEAN THE HORSE .mp3", 4.04F}, 4.7F),
        .scenery = {{"phase2_horsebath_bg-iphone.png", fullScreen()},
                    {"phase2_horsebath_grass.png", {.at = {21, 643}}},
                    {"phase2_horsebath_sadow.png", {.at = {438, 187}, .scale = meanScale, .z = 2}}},
        .animal = {.skeleton = "horse",
                   .at = {422, 179},
                   .scale = meanScale * 0.3F,
                   .manners = {.idle = looped("idle_stand"),
                               .look = {{"idle_stand_looking_left"},
                                        {"idle_stand"},
                                        {"idle_stand"},
                                        {"idle_stand_iblink", Loop::Yes},
                                        {"idle_stand", Loop::Yes}},
                               .lookPause = 2},
                   .coat = horseCoat()},
        .steps = stepsFor(horse()),
        .finale = barn::finale({"THE HORSE IS CLEAN AND PERFECT NOW .mp3", 2.58F}),
    };
}

} // namespace

void phase2_HenBathview::init() {
    // A 2 means the horse, and any other value gives the hen.
    BathPlan chosen = bathviewCharacter == 2 ? horseBath() : henBath();
    chosen.screenName = "phase2_HenBathview";
    chosen.depths = {.hints = 50, .hintsAfterSharing = 50, .bursts = 99};
    // Replaces the whole of tools, so backScale has to be set after it or it would be lost. The
    // five slots match the five steps of stepsFor.
    chosen.tools = barn::tools({{{953, 597}, {953, 483}, {953, 370}, {956, 259}, {954, 155}}});
    chosen.tools.backScale = axisScale;
    // The move leaves chosen without its contents, so all settings must be made above this line.
    setUp(std::move(chosen));
}

} // namespace pasture
