// The two pigs at the doctor. They share their skeleton and every spoken line, but not their hurts.
#include "game/doctor/animals.h"

#include "game/app/globals.h"

namespace pasture {

using namespace doctor;
using namespace doctor::cue;

namespace {

// Builds both pigs from one common table and then fills in what differs: figure, hurts, background
// and popup flag. The common part comes first, and each describePatient assigns or appends to the
// copy it gets back, so the order matters: assigning a whole struct discards what the common table
// had put in it. Each pig also adds one piece of scenery on top of the shared set.
constexpr std::string_view AnimLookUp = "idle_normal_up_side_Eb";
// IdleClips has no field for looking down, so this clip serves only as the look for a tool, here
// the second pig's cream.
constexpr std::string_view AnimLookDown = "idle_normal_down_side_Eb";
constexpr std::string_view AnimLookLeft = "idle_normal_left_side_Eb";
constexpr std::string_view AnimLookRight = "idle_normal_right_side_Eb";
constexpr std::string_view BandageDoneVoice = "I AM SURE THE BANDAGE WILL HELP THE PIG .mp3";

// `looks` has the clip for each tool.
Patient anyPig(const std::array<std::string_view, toolCount>& looks) {
    // No SecondVoice is given, so the narrator stops after the intro. Arrows, spots, wounds and
    // popupFlag are still empty here, and each pig must set its own. The bandage line goes into
    // `before`, ahead of the moment when the task is counted.
    return {
        .clips = {.AnimIdle = "idle",
                  .AnimIdleBlink = "idle_Eb",
                  .AnimLookUp = AnimLookUp,
                  .AnimLookLeft = AnimLookLeft,
                  .AnimLookRight = AnimLookRight},
        .voices = {.IntroVoice = "A AA LOOK AT THE PIG HE IS HURT .mp3",
                   .FinishVoice = "AHA THE PIG WILL PERFECTLY OK NOW .mp3"},
        .picks = {{{"DO IT VERY CAREFULLY .mp3", {act(looks[0])}},
                   {"TIME FOR THE MEDICINE .mp3", {act(looks[1])}},
                   {"OH THE PIG NEEDS AN INJECTION .mp3", {act(looks[2])}},
                   {"PUT ON THE BANDAGE .mp3", {act(looks[3])}},
                   {"OINT MENT FOR THE WOUNDS .mp3", {act(looks[4])}}}},
        .medicine = {.given = {hushPrompt(), sound("VERY GOOD.mp3"), hold({"Eat"}), idleAfter(1)}},
        .injection = {.given = {hushPrompt(), sound("AHH .mp3")}},
        .bandage = {.stillsRings = false,
                    .PopupPrompt = "SELECT THE PERFECT BANDAGE .mp3",
                    .end = {.before = {prompt(BandageDoneVoice)}}},
        .cream = {.stillsRings = false},
    };
}

} // namespace

Patient Pig_Care_View::describePatient() const {
    Patient pig = anyPig({AnimLookUp, AnimLookUp, AnimLookRight, AnimLookRight, AnimLookRight});
    pig.popupFlag = &popupopen[24];
    pig.BackgroundImage = "Pig_Background_i-phone.png";
    // This replaces the whole Figure. The explicit nullopt is needed because an omitted shadow
    // would bring back the default one, and this pig's shadow is a separate picture placed in
    // addScenery.
    pig.figure = {.skeleton = "pig",
                  .loadScale = 0.6F,
                  .at = {667, 168},
                  .mirrored = true,
                  .shadow = std::nullopt,
                  .fits = {{.bone = "face", .stretch = {1.55F, 1.55F}, .turn = 31, .shift = {-72, 11}},
                           {.bone = "body", .stretch = {0.86F, 1}, .shift = {-8, 0}}}};
    pig.hint.z = 900;
    // This pig is mirrored, so the signs of the aims are turned round: a flipped arrow has its
    // sucker at +40 here, but at -40 on the other pig, who is not mirrored.
    pig.plucker.arrows = {{.pin = {"face", {68, 46}}, .scale = flipped, .aim = {40, 23}},
                          {.pin = {"body", {288, -36}}, .scale = flipped, .aim = {44, 23}},
                          {.pin = {"body", {137, -110}}, .aim = {-40, 23}},
                          {.pin = {"body", {19, 53}}, .aim = {-35, 23}}};
    pig.medicine.mouth.fixed = pig.medicine.swallowedAt = {367, 296};
    // Only the bump is replaced, so the common `given` cues survive. The scale and aim left out
    // fall back to 0.8 and {5, 0}.
    pig.injection.bump = {.pin = {"body", {118, 114}}, .rotation = -60};
    pig.bandage.spots = {{.pin = {"body", {273, -89}}, .coverRotation = 30},
                         {.pin = {"body", {156, 60}}, .rotation = 60, .coverRotation = 80},
                         {.pin = {"body", {44, -75}}, .rotation = -60, .coverRotation = 140}};
    pig.cream.wounds = {{.pin = {"face", {36, -20}}},
                        {.pin = {"body", {214, -74}}, .rotation = 90},
                        {.pin = {"body", {35, 40}}, .rotation = 90}};
    // The loop works through pointers so that the table itself changes. The clip is added behind
    // existing cues: `taken` becomes murmur and movement, while `started`, empty until now, holds
    // movement alone. Assigning any of the three after this point would lose the clip.
    for (Reaction* painful : {&pig.plucker.taken, &pig.injection.given, &pig.cream.started}) {
        painful->push_back(act("movement"));
    }
    return pig;
}

void Pig_Care_View::addScenery() {
    DoctorScene::addScenery();
    // This point is tied to the figure's {667, 168}, so the two must be moved together.
    place("Pig_Shasdow.png", {.at = {671, 180}, .z = Body::z});
}

Patient Pig_Injerd_view::describePatient() const {
    // The looks go by tool slot: left for the plucker, up for the medicine, left for the
    // injection, up for the bandage, down for the cream.
    Patient pig = anyPig({AnimLookLeft, AnimLookUp, AnimLookLeft, AnimLookUp, AnimLookDown});
    pig.popupFlag = &popupopen[11];
    pig.BackgroundImage = "IN__BG_Iphone_V4.png";
    pig.figure = {.skeleton = "pig",
                  .loadScale = 0.8F,
                  .at = {374, 205},
                  .shadow = Placement{.offset = {25, 20}, .scale = {0.5F, 1}, .z = -1},
                  .fits = {{.bone = "ear_R", .shift = {88, 56}},
                           {.bone = "body", .stretch = {0.88F, 1}, .shift = {4, 12}}}};
    pig.toolPanel.side = Side::Right;
    pig.plucker.arrows = {{.pin = {"ear_R", {38, -58}}, .scale = flipped, .aim = {-40, 23}},
                          {.pin = {"body", {469, -119}}, .scale = flipped, .aim = {-44, 23}},
                          {.pin = {"body", {240, 5}}, .scale = flipped, .aim = {-40, 23}},
                          {.pin = {"body", {109, 135}}, .aim = {35, 23}},
                          {.pin = {"body", {39, -177}}, .aim = {35, 23}}};
    pig.medicine.mouth.fixed = {780, 380};
    // The capsule comes to rest 21 units from the target in y, 401 against 380; the other pig uses
    // one point for both.
    pig.medicine.swallowedAt = {780, 401};
    pig.injection.bump = {.pin = {"body", {211, -139}}, .rotation = 135};
    pig.bandage.spots = {{.pin = {"face", {23, 2}}, .rotation = -90, .coverRotation = 110},
                         {.pin = {"body", {323, -20}}, .rotation = 30, .coverRotation = 50},
                         {.pin = {"body", {91, 45}}, .coverRotation = 30}};
    pig.cream.wounds = {{.pin = {"body", {294, 125}}},
                        {.pin = {"body", {349, -105}}, .rotation = 90},
                        {.pin = {"body", {103, -52}}, .rotation = 90}};
    pig.cream.started = {showPanel()};
    pig.reactions.backKey = {note("pig injured")};
    return pig;
}

void Pig_Injerd_view::addScenery() {
    DoctorScene::addScenery();
    place("V4_tractor.png", {.at = {141, 738}, .z = 4});
}

} // namespace pasture
