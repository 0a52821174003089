// The sick kitty: a runny nose, three wounds and two grazes.
#include "game/doctor/animals.h"

#include "game/app/globals.h"

namespace pasture {

using namespace doctor;
using namespace doctor::cue;

// Returns the table from which DoctorScene::init builds the cat's scene; nothing is played or
// placed here. The hurts are given as pins, a bone with an offset, so that they sit on the
// skeleton. The reactions are lists of cues, stored now and run in their order when the scene or a
// tool reaches that event. The pop-up flag goes in by address, so that closeOpenPopup reads its
// value at that moment.
Patient Cat_Care_View::describePatient() const {
    // The rows of `picks` follow the tool slots of the Sick set: tissue, cream, injection,
    // bandage, syrup. pickTool reads tool and row by one index, so swapped rows would give a tool
    // the prompt and look of another. The syrup's row leaves out its look once that tool has no
    // work left. `fed` uses `hold`, which queues no idle clip behind "Eat", so the last pose stays
    // until something else plays. `waitsForTargets` puts the first hint off until
    // SetIndicationPosition has frozen the targets.
    return {
        .toolSet = ToolSet::Sick,
        .popupFlag = &Is_PopupOpen,
        .screenView = "Cat_Care_View",
        .BackgroundImage = "Cow_Background_i-phone.png",
        .figure = {.skeleton = "cat",
                   .loadScale = 1.3F,
                   .at = {544, 94},
                   .fits = {{.bone = "Face", .turn = 35}}},
        .clips = {.AnimIdle = "Idle",
                  .AnimIdleBlink = "Idle_EB",
                  .AnimLookUp = "Up",
                  .AnimLookLeft = "Left",
                  .AnimLookRight = "Right"},
        .toolPanel = {.slotY = {604, 494, 274, 384, 164}, .soundDelay = 1},
        .rings = {.onBones = true, .red = true, .scaleOnBone = 1},
        .hint = {.waitsForTargets = true},
        .voices = {.IntroVoice = "OH HO THE POOR KITTY NEEDS OUR HELP .mp3",
                   .FinishVoice = "HAA THE KITTY IS SO PERFECT NOW .mp3"},
        .picks = {{{"CLEAN THE NOSE .mp3", {act("Sad_L_up")}},
                   {"PUT THE ANTISEPTIC SOLUTION ON THE WOUNDS .mp3", {act("Sad_L_up")}},
                   {"TIME PUT THE INJECTION .mp3", {act("Left_down")}},
                   {"COVER IT WITH THE BANDADE .mp3", {act("Left_up")}},
                   {.ToolPrompt = "IT;S TIME TO GIVE SOME MEDICINE .mp3",
                    .look = {queueUp({"Left_down", "Idle_EB"})},
                    .looksWhenToolIsSpent = false}}},
        .tissue = {.dirt = {{.picture = "Nose-Dirt.png",
                             .pin = {"Nose_Mouth", {40, 15}},
                             .scale = unscaled * 0.7F,
                             .SparkPoint = DesignPoint{438, 320} + towardsRightEdge}}},
        .syrup = {.spoonPoint = {254, 192},
                  .mouthPoint = {441, 306},
                  .SpoonRest = {296, 202},
                  .PourPoint = {160, 263},
                  .MouthRect = {440, 315, 20, 20},
                  .FeedPoint = {507, 316},
                  .poured = {queueUp({"Down"})},
                  .spoonTaken = {hideHint()},
                  .fed = {hold({"Eat"})}},
        .injection = {.bump = {.pin = {"Hair", {15, -1}}, .scale = 1.3F},
                      .standsOffInPoints = true,
                      .given = {hushPrompt(), sound("AHH .mp3"), act("Pain")},
                      .done = {}},
        .bandage = {.picture = "Cow_Bandaid_In.png",
                    .spots = {{.pin = {"Face", {235, 117}}, .rotation = -10, .coverRotation = 60},
                              {.pin = {"Body", {51, -107}},
                               .scale = 1,
                               .rotation = -50,
                               .coverRotation = 30,
                               .reached = {act("Right_down")}}}},
        .cream = {.picture = "Cow_Swelling.png",
                  .wounds =
                      {{.pin = {"Face", {187, 16}}, .scale = 1, .reached = {act("Sad_R_up")}},
                       {.pin = {"Body", {63, 3}}, .rotation = 90, .scale = 1, .reached = {act("Sad_R_down")}},
                       {.pin = {"Tail", {89, 130}}, .rotation = 90, .scale = 1, .reached = {act("Sad_R")}}}},
        .reactions = {.happy = {act("Happy")}, .backKey = {note("cat")}, .finished = {idleAfter(1)}},
    };
}

} // namespace pasture
