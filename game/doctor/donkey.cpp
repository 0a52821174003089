// The donkey at the doctor: four arrows, three grazes and two wounds.
#include "game/doctor/animals.h"

#include "game/app/globals.h"

namespace pasture {

using namespace doctor;
using namespace doctor::cue;

// Fills the table that turns the shared doctor scene into the donkey's, and adds the grass around
// it. The tools read their spots, pictures and cues from this table, so changing a hurt means
// changing a row here and not the mechanic. Bone offsets are in the skeleton's space, while the
// mouth has no bone and is a fixed point on the screen. The scenery override builds on the shared
// one and does not depend on the table.
Patient Donky_Injerd_View::describePatient() const {
    const Reaction look{act("idle_stand_right_view")};
    // Designated fields must stay in the order in which Patient declares them, and a field left
    // out keeps its default. An empty list is therefore not the same as no entry: `.done = {}`
    // removes the idle cue that InjectionTask would otherwise supply. The picks follow
    // ToolSet::Arrows: plucker, medicine, injection, bandage, cream.
    return {
        .popupFlag = &popupopen[15],
        .BackgroundImage = "IN__BG_Iphone_V2.png",
        .figure = {.skeleton = "Donkey",
                   .loadScale = 0.35F,
                   .at = {559, 87},
                   .shadow = Placement{.offset = {-15, 10}, .scale = {0.65F, 1}, .z = -1},
                   .fits = {{.bone = "bone16", .shift = {-128, 194}},
                            {.bone = "bone15", .shift = {10, -115}},
                            {.bone = "bone14", .shift = {10, -20}},
                            {.bone = "bone", .shift = {20, -60}}}},
        .clips = {.AnimIdle = "idle_stand",
                  .AnimIdleBlink = "idle_stand_iblink",
                  .AnimLookUp = "idle_stand_right_view",
                  .AnimLookLeft = "idle_stand_right_view",
                  .AnimLookRight = "idle_stand_left_view",
                  .IdleFactor = 0.93F},
        .rings = {.red = true},
        .voices = {.IntroVoice = "OH HO LOOK AT THE POOR DONKEY .mp3",
                   .SecondVoice = "TIME TO HELP THE DONKEY .mp3",
                   .FinishVoice = "THE DONKEY IS PERFECTLY OK NOW .mp3"},
        .picks = {{{"REMOVE ALL THE ARROWS CAREFULLY.mp3", look},
                   {"TIME TO GIVE THE MEDICINE .mp3", look},
                   {"AN INJECTION FOR DONKEY .mp3", look},
                   {"PUT BANDADE ON THE WOUND .mp3", look},
                   {"LET'S APPLY THE OINTMENT .mp3", look}}},
        .plucker =
            {.arrows =
                 {{.pin = {"bone16", {63, -49}}, .aim = {40, 23}},
                  {.pin = {"bone7", {43, -43}}, .aim = {40, 23}},
                  {.pin = {"bone", {62, 7}}, .scale = flipped, .aim = {-40, 23}, .proxyScaleX = -1},
                  {.pin = {"bone13", {13, -15}}, .scale = flipped, .aim = {-40, 23}, .proxyScaleX = -1}},
             .taken = {murmur("AHHH THAT MUST BE PAINFUL .mp3")},
             .allLaid = {idle(), sound("GOOD JOB.mp3")}},
        .medicine = {.mouth = {.fixed = {343, 364}},
                     .swallowedAt = {343, 364},
                     .given = {hold({"Eating_Cap"}), idleAfter(1)}},
        .injection = {.bump = {.pin = {"bone13", {90, 47}}, .rotation = 135, .aim = {5, -10}},
                      .given = {act("ideal sad", "ideal")},
                      .done = {}},
        .bandage = {.spots = {{.pin = {"bone4", {12, 34}}, .rotation = 35, .coverRotation = 55},
                              {.pin = {"bone13", {107, -17}}, .rotation = 60, .coverRotation = 75},
                              {.pin = {"bone15", {2, 0}}, .rotation = -60, .coverRotation = -20}},
                    .stillsRings = false,
                    .PopupPrompt = "SELECT YOUR FAVORITE BANDAGE .mp3",
                    .designChosen = {cheer({"WOW NICE COLOR .mp3"})}},
        .cream = {.wounds = {{.pin = {"bone14", {15, 2}}}, {.pin = {"bone13", {47, 2}}, .rotation = 90}},
                  .stillsRings = false},
        .reactions = {.touched = {note("bandage")},
                      .toolReturned = {touchOff(0.3F)},
                      .backKey = {note("inner")}},
    };
}

void Donky_Injerd_View::addScenery() {
    constexpr std::array<DesignPoint, 4> tufts{{{241, 683}, {947, 221}, {880, 664}, {664, 766}}};
    // This override replaces the shared version, so without this call the scene would lose
    // whatever scenery that one adds.
    DoctorScene::addScenery();
    // Pictures are numbered from 1, so the first tuft, at {241, 683}, gets V2_Grass_1.png and the
    // last gets V2_Grass_4.png. Reordering the points swaps the pictures.
    int number = 1;
    for (const DesignPoint tuft : tufts) {
        place(numbered("V2_Grass_%d.png", number++), {.at = tuft});
    }
}

} // namespace pasture
