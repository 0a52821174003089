// The hen at the doctor: five arrows, three grazes and three wounds.
#include "game/doctor/animals.h"

#include "game/app/globals.h"

namespace pasture {

using namespace doctor;
using namespace doctor::cue;

// Supplies the hen's table to the shared doctor scene and records her level number before that
// scene is built. Her rings sit on the bones and move with her, so her arrows give a ringOffset
// where animals with standing markers give an aim. The tools take their work from the rows below,
// each pinned to a named bone of the skeleton, and a renamed bone there must be renamed here as
// well.
Patient Hen_Injerd_View::describePatient() const {
    // Fields left out matter as much as those present: with no designChosen, choosing a bandage
    // draws on the four default cheers, and with no `done` the injection ends in the idle cue. The
    // three wounds use up all three rows of CreamTask::creamPoints, so a fourth wound would need a
    // fourth row there. The mouth is given both as a pin and as a fixed point; the capsule itself
    // is set down at swallowedAt.
    return {
        .popupFlag = &Is_PopupOpen,
        .BackgroundImage = "IN__BG_Iphone_V7.png",
        .figure = {.skeleton = "Hen",
                   .loadScale = 0.85F,
                   .at = {518, 115},
                   .shadow = Placement{.offset = {25, 20}, .scale = {0.5F, 1}, .z = -1},
                   .fits = {{.bone = "Body", .stretch = {1.5F, 1}, .turn = 90, .shift = {55, -55}},
                            {.bone = "THair", .turn = 71, .shift = {-32, -112}},
                            {.bone = "F3", .turn = 59, .shift = {24, -50}},
                            {.bone = "D", .turn = -85, .shift = {79, -102}},
                            {.bone = "Neck", .shift = {117, -16}},
                            {.bone = "L_Wing", .shift = {0, -30}},
                            {.bone = "R_Wing", .shift = {-3, -19}}}},
        .clips = {.AnimIdle = "Ideal",
                  .AnimIdleBlink = "Ideal_EB",
                  .AnimLookUp = "right_up",
                  .AnimLookLeft = "left",
                  .AnimLookRight = "right",
                  .IdleFactor = 0.97F},
        .rings = {.onBones = true},
        .voices = {.IntroVoice = "AHA LOOK AT THE HEN .mp3",
                   .SecondVoice = "HE NEEDS OUR HELP .mp3",
                   .FinishVoice = "THE HEN IS PERFECTLY OK NOW .mp3"},
        .picks = {{{"REMOVE ALL THE ARROWS .mp3", {act("right")}},
                   {"GIVE MEDICINE .mp3", {act("right")}},
                   {"TIME FOR THE INJECTION .mp3", {act("right")}},
                   {"PUT ON THE BANDAGE .mp3", {act("right_down")}},
                   {"APPLY SOME ANTISEPTIC CREAM .mp3", {act("right_down")}}}},
        .plucker = {.arrows = {{.pin = {"THair", {29, -108}}, .scale = flipped, .ringOffset = {39, -60}},
                               {.pin = {"F3", {99, -52}}, .scale = flipped, .ringOffset = {99, -5}},
                               {.pin = {"Body", {75, -30}}, .scale = flipped, .ringOffset = {103, 11}},
                               {.pin = {"Body", {-42, 111}}, .ringOffset = {-14, 70}},
                               {.pin = {"D", {58, -71}}, .ringOffset = {38, -31}}},
                    .taken = {act("pain"), murmur()}},
        .medicine = {.mouth = {.pin = {"Head", {28, 113}}, .fixed = {418, 530}},
                     .swallowedAt = {416, 480},
                     .given = {hushPrompt(), sound("VERY GOOD.mp3"), hold({"eating"}), idleAfter(1)}},
        .injection = {.bump = {.pin = {"Body", {36, -61}}},
                      .given = {hushPrompt(), sound("AWW TERRIBLY PAINFUL .mp3"), act("pain")}},
        .bandage = {.spots = {{.pin = {"Neck", {41, -44}}, .coverRotation = 20},
                              {.pin = {"L_Wing", {149, -4}}, .coverRotation = 20},
                              {.pin = {"Body", {54, 31}}, .rotation = 90, .coverRotation = 120}},
                    .PopupPrompt = "SELECT THE PERFECT BANDAGE .mp3"},
        .cream = {.wounds = {{.pin = {"Head", {46, -36}}},
                             {.pin = {"R_Wing", {147, -3}}, .rotation = 90},
                             {.pin = {"Body", {105, 91}}, .rotation = 90}}},
        .reactions = {.backKey = {note("hen")}},
    };
}

void Hen_Injerd_View::init() {
    // The global is set before the shared init runs, so that anything called from there already
    // finds 3 in it.
    LevelScreen_NO = 3;
    DoctorScene::init();
}

} // namespace pasture
