// The baths of the kitty and the dog: soap, shower, towel, ice bag and nail cutter.
#include "game/app/globals.h"
#include "game/bath/animals/coats.h"
#include "game/bath/animals/dog_room.h"
#include "game/bath/baths.h"

namespace pasture {

using namespace bath;

namespace {

// Describes the baths of the kitty and the dog as data and starts the one that WhichCharacter asks
// for. A Pet holds what differs in the use of the tools, and stepsFor turns it into five steps,
// then goes over them once more for the settings that all share. kittyBath and dogBath put
// scenery, animal, tool places and spoken lines around the steps. In init the settings common to
// both are laid over the chosen plan before setUp takes it, and for the dog the moving furniture
// is added after that.
constexpr DesignPoint overTheBack{448, 347};
constexpr const char* swellingPicture = "Phase2_CatBathView_Swelling.png";
constexpr const char* window = "Phase2_CatBathView_Window_i-phone.png";

// What differs between the two in the use of the tools.
struct Pet {
    // Differs because the two are showered from opposite sides: 0.17 across for the kitty, and
    // 0.75 with a flipped picture for the dog.
    Vec2 showerAnchor;
    bool showerFlipped = false;
    // The whole rule is given by the pet, since limit, spray and stopping places all depend on the
    // side. The kitty's spray goes 110 to the left of the shower, the dog's 200 to the right.
    ShowerRule shower;
    std::string_view icePrompt;
    DesignPoint iceRing;
    // Must have snapsTo set, because stepsFor also uses it as the place of the burst. The relief
    // cues are filled in there and need not be given.
    IceBagRule ice;
    std::string_view nailPrompt;
    // Three nails for each pet, a number fixed by the type, so a fourth means changing the array.
    std::array<PawNail, 3> nails;
    bool nailsMirrored = false;
    std::string_view paw;
    // Left false, it takes the praise from all five steps, as happens for the dog.
    bool praised = false;
};

constexpr Placement standingAt(DesignPoint at, int z = 1) {
    return {.at = at, .scale = meanScale, .z = z};
}

// Takes the Pet by value, as it writes the relief cues into it.
std::vector<Step> stepsFor(Pet pet) {
    // Used after the shower, the towel and the ice bag; the soap only has its burst, and the nail
    // cutter is given no cheer.
    const Cues delight = onceThen("Happy", "Idle");
    pet.ice.relief = onceThen("Pillow_Fight", "Idle");
    // The list is kept in a variable and not returned at once, so that the loop below can still
    // change each step.
    std::vector<Step> steps{
        {.icon = "Phase2_CatBathView_icon_1.png",
         .item = {.picture = "Phase2_CatBathView_Soap.png"},
         .prompts = {"APPLY SOME SOAP .mp3"},
         .sound = "soap rub.mp3",
         .praise = "HMM NICE SMELL .mp3",
         .rule = SoapRule{.step = 15},
         .cheer = {.burst = overTheBack}},
        {.icon = "Phase2_CatBathView_icon_2.png",
         .item = {.picture = "Phase2_CatBathView_Shower.png",
                  .anchor = pet.showerAnchor,
                  .flipped = pet.showerFlipped,
                  .carriedAt = {}},
         .prompts = {"HAA SHOWER .mp3"},
         .sound = "shower.mp3",
         .praise = "VERY NICE .mp3",
         .rule = pet.shower,
         .cheer = {.burst = overTheBack, .voice = {"GOOD .mp3"}, .cues = delight}},
        {.icon = "Phase2_CatBathView_icon_3.png",
         .item = {.picture = "Phase2_CatBathView_Towel.png"},
         .prompts = {"WIPE THE DOGGY PROPERLY .mp3"},
         .sound = "towel.mp3",
         .praise = "towel.mp3",
         .rule = TowelRule{},
         .cheer = {.burst = overTheBack, .voice = {"cat happy.mp3", 0.5F}, .cues = delight}},
        {.icon = "Phase2_CatBathView_icon_4.png",
         .item = {.picture = "Phase2_CatBathView_Ice_Bag.png"},
         .prompts = {pet.icePrompt},
         .ring = pet.iceRing,
         .ringAfter = 0.1F,
         .sound = "ice bag.mp3",
         .praise = "ice bag.mp3",
         .rule = pet.ice,
         .cheer = {.burst = pet.ice.snapsTo, .cues = delight}},
        {.icon = "Phase2_CatBathView_icon_5.png",
         .item = {.picture = "Phase2_CatBathView_Nail_Cutter.png", .carriedAt = DesignPoint{0, 100}},
         .prompts = {pet.nailPrompt},
         .sound = "neil cutter.mp3",
         .praise = "neil cutter.mp3",
         .rule = NailRule{.nails = pet.nails,
                          .mirrored = pet.nailsMirrored,
                          .tip = {-60, 70},
                          .popup = {.flag = &popupopen[8],
                                    .paw = pet.paw,
                                    .openScale = 0.95F,
                                    .readyScale = 0.9F,
                                    .cutter = {0, 100},
                                    .tip = {-90, 70}}}},
    };
    for (Step& step : steps) {
        // Set here for all the tools, so a new step in the list gets it without asking. It
        // overrides any start written in the list.
        step.item.start = MoveItemPlan::Start::WhereItWas;
        // The steps are written with the kitty's praise, and for an unpraised pet it is emptied
        // again. Texts in the cheer are not touched, so "GOOD .mp3" after the shower stays for
        // both.
        if (!pet.praised) {
            step.praise = {};
        }
    }
    return steps;
}

Pet kitty() {
    // Only the 321 is scaled by fx; the 1.5 * I5_Width is added as it is. The value serves as the
    // limit and as the x of stopsAt, so the shower stops just where its limit lies.
    constexpr float showerLimit = 321 * fx + 1.5F * I5_Width;
    // The kitty stands mirrored at {418, 186}, so a nail at x -107 comes out near 418 + 107 = 525,
    // close to its ring at 516, and the one at 20 near 398, close to 401. Move her, and the rings,
    // bursts and iceRing have to follow. The swelling's scale is DS - 1, which is negative for a
    // DS below 1: 0.5 would give -0.5.
    return {
        .showerAnchor = {0.17F, 0.7F},
        .shower = {.rinse = {.step = 10, .wetted = 19},
                   .sprayZ = 100000,
                   .sprayVariance = Vec2{5, 5},
                   .spray = {-110, 120},
                   .limit = showerLimit,
                   .stopsAt = {showerLimit, 0},
                   .sprayStopsAt = DesignPoint{180, 120} + Vec2{2 * I5_Width, 0}},
        .icePrompt = "AN ICE BAG FOR THE KITTY .mp3",
        .iceRing = {428, 563},
        .ice = {.swelling = {.pictures = swellingPicture,
                             .scale = DS - 1,
                             .steady = true,
                             .decals = {{.bone = "Hair"}}},
                .snapsTo = DesignPoint{431, 563}},
        .nailPrompt = "A AA THE NAILS HAVE TO BE CUT .mp3",
        .nails = {{{.picture = "Phase2_CatBathView_Nails_1_full.png",
                    .at = {-107, 28},
                    .ring = {516, 208},
                    .burst = {515, 208}},
                   {.picture = "Phase2_CatBathView_Nails_2_full.png",
                    .at = {-80, 16},
                    .ring = {516, 208},
                    .burst = {515, 208}},
                   {.picture = "Phase2_CatBathView_Nails_3_full.png",
                    .at = {20, 28},
                    .ring = {401, 210},
                    .burst = {380, 210}}}},
        .nailsMirrored = true,
        .paw = "Phase2_CatBathView_Nail_Cut_View_Leg_Zoom.png",
        .praised = true,
    };
}

Pet dog() {
    // The 1.5 * I5_Width is taken away here where the kitty adds it, because the dog's shower is
    // limited on the other side.
    constexpr float showerLimit = 520 * fx - 1.5F * I5_Width;
    // The nails are listed from left to right and not by picture number, which is why 3 comes
    // before 2. The dog stands at {488, 106} and is not mirrored, so a nail at {7, 10} lies near
    // {495, 116}, close to its ring at {495, 112}. The ring of the ice bag and its snapsTo are the
    // same point, so the bag comes to rest where the ring showed.
    return {
        .showerAnchor = {0.75F, 0.7F},
        .showerFlipped = true,
        .shower = {.rinse = {.step = 10, .wetted = 15},
                   .body = {50, 80, 750, 560},
                   .sprayZ = 100000,
                   .spray = {200, 100},
                   .limit = showerLimit,
                   .stopsAt = {showerLimit, 0},
                   .sprayStopsAt = DesignPoint{575, 100}},
        .icePrompt = "A HOT WATER BAG .mp3",
        .iceRing = {446, 541},
        .ice = {.swelling = {.pictures = swellingPicture,
                             .scale = DS - 1,
                             .steady = true,
                             .decals = {{.bone = "face", .offset = {250, 20}}},
                             .fits = {{.bone = "face", .origin = Vec2{-292, 415}}}},
                .snapsTo = DesignPoint{446, 541},
                .voice = "OH THIS IS AN ICE PACK .mp3"},
        .nailPrompt = "OH THE NAILS ARE DIRTY LET'S CUT THEM .mp3",
        .nails = {{{.picture = "Dog_Nail_1.png", .at = {-96, 26}, .ring = {393, 131}, .burst = {393, 131}},
                   {.picture = "Dog_Nail_3.png", .at = {7, 10}, .ring = {495, 112}, .burst = {495, 112}},
                   {.picture = "Dog_Nail_2.png", .at = {60, 28}, .ring = {552, 130}, .burst = {552, 130}}}},
        .paw = "Leg_Zoom.png",
    };
}

BathPlan kittyBath() {
    // She idles with "Sad_Idle" and looks left before going back to it; the finale loops "Happy"
    // in its place. The window has its own place and stays unscaled, and it is listed ahead of the
    // background.
    return {
        .opening = {.lines = {{"A AA THE KITTY CAT IS DIRTY .mp3", 2.32F},
                              {"IT;S TIME TO BATH .mp3", 1.33F}}},
        .scenery = {{window, {.at = {507, 382}, .scale = unscaled}},
                    {"Phase2_CatBathView_Background_i-phone.png", fullScreen()},
                    {"Phase2_CatBathView_Seed_sack.png", standingAt({110, 329})},
                    {"Phase2_CatBathView_Grass_round_2.png", standingAt({839, 267})},
                    {"Phase2_CatBathView_Grass_round_1.png", standingAt({510, 359})},
                    {"Phase2_CatBathView_Barral.png", standingAt({308, 352})},
                    {"Phase2_CatBathView_Grass_1.png", standingAt({332, 136})}},
        .animal = {.skeleton = "Character_2",
                   .at = {418, 186},
                   .scale = mirrored(axisScale),
                   .manners = {.idle = looped("Sad_Idle"), .look = onceThen("Left", "Sad_Idle")},
                   .coat = kittyCoat()},
        .tools = {.slots = {{{953, 610}, {953, 483}, {953, 370}, {956, 259}, {954, 145}}},
                  .entersWithSound = true},
        .steps = stepsFor(kitty()),
        .finale = {.lines = {{"WELL DONE .mp3", 1.18F}, {"HA THE KITTY IS ALL CLEAN NOW .mp3", 2.85F}},
                   .cues = looped("Happy")},
    };
}

BathPlan dogBath() {
    // The tools stand on the left, so side and the x of 97 belong together; the heights are the
    // same as the kitty's. The shadow has z 2, above the furniture at 1. The pot plant, picture
    // and clock are not in this list, because they move and are added by furnishDogRoom.
    return {
        .opening = {.lines = {{"IT'S TIME TO CLEAN THE DOGGY .mp3", 2.1F}}},
        .scenery = {{window, {.at = {745, 340}, .scale = unscaled}},
                    {"Dog_Background_i-phone.png", fullScreen()},
                    {"Dog_Grass_2.png", standingAt({238, 313})},
                    {"Dog_Grass_3.png", standingAt({759, 349})},
                    {"Dog_Grass_1.png", standingAt({95, 92})},
                    {"Dog_Drum.png", standingAt({880, 177})},
                    {"Character_Shadow.png", standingAt({528, 146}, 2)}},
        .animal = {.skeleton = "dog",
                   .at = {488, 106},
                   .manners = {.idle = looped("idle"), .look = onceThen("left", "idle")},
                   .coat = dogCoat()},
        .tools = {.side = Side::Left, .slots = {{{97, 610}, {97, 483}, {97, 370}, {97, 259}, {97, 145}}}},
        .steps = stepsFor(dog()),
        .finale = {.lines = {{"LOOK THE DOG IS SO HAPPY NOW .mp3", 2.85F}},
                   .cues = {{"happy_animation"}, {"happy_animation"}}},
    };
}

} // namespace

void Phase2_CatBathView::init() {
    LevelScreen_NO = 2;
    // Kept in a variable because it is needed twice, the second time after chosen has been moved
    // away. Any value but 2 gives the kitty.
    const bool isDog = WhichCharacter == 2;
    BathPlan chosen = isDog ? dogBath() : kittyBath();
    chosen.screenName = "Phase2_CatBathView";
    chosen.depths = {.panel = 10001, .hints = 9, .bursts = 1000};
    // From here on single members are set and not whole parts, so the opening lines, the coat and
    // the side and slots of the tools stay as the chosen bath gave them.
    chosen.opening.touchOffFor = 3;
    chosen.animal.coatAttachesAfter = 0.5F;
    chosen.tools.firstHintAfter = 1.5F;
    chosen.tools.tapSounds = {"tap button.mp3"};
    setUp(std::move(chosen));
    if (isDog) {
        // Comes after setUp, so the furniture is added to a screen that already has its scenery.
        furnishDogRoom(*this);
    }
}

} // namespace pasture
