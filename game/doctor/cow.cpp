// The sick cow: two runny nostrils, three wounds and two grazes. She is glad of every task that is done.
#include "game/doctor/animals.h"

#include "game/app/globals.h"

namespace pasture {

using namespace doctor;
using namespace doctor::cue;

// Returns the table from which DoctorScene::init builds the cow's scene, with a few values worked
// out first because several entries share them. The cues in it run later, when the scene or a tool
// reaches the event they stand under. Most of her looks depend on whether a success has been noted
// by then, so one table serves both the sad and the happier cow.
Patient Cow_Care_view::describePatient() const {
    // Moves the highest slot up and the lowest down: 604 becomes 619 and 164 becomes 149. The gaps
    // are then 125, 110, 110 and 125.
    constexpr float SlotShift = 15;
    // The choice is made when the cue runs, not here, so this one cue turns from sad to happy
    // after the first success, in every row of `picks`.
    const Cue look = untilFirstSuccess(act("Sad_look_left"), act("Happy_look_left"));
    // The idle timer is stopped first, or its next turn would replace the sad loop. Nothing is
    // queued behind the loop, so it lasts until another clip is played or the tracks are cleared.
    const Reaction waitForHelp{stopIdling(), loop("Sad_look_down")};
    // The rows of `picks` follow the slots tissue, cream, injection, bandage, syrup. The cream's
    // row has no prompt, and pickTool skips an empty one. The cues in `end.before` run ahead of
    // the task count in finishTask, so if that task is the last, her joy comes before the finish
    // of the view.
    return {
        .toolSet = ToolSet::Sick,
        .popupFlag = &Is_PopupOpen,
        .screenView = "Cow_Care_view",
        .BackgroundImage = "IN__BG_Iphone_V5.png",
        .figure = {.skeleton = "foodCow",
                   .loadScale = 0.42F,
                   .at = {393, 201},
                   .mirrored = true,
                   .fits = {{.bone = "Head", .stretch = {2.76F, -2.76F}, .turn = -137, .shift = {200, -82}},
                            {.bone = "Body", .stretch = {2, 1.45F}, .shift = {-30, 8}}}},
        .clips = {.AnimIdle = "Ideal",
                  .AnimIdleBlink = "Ideal_EB",
                  .AnimLookUp = "Happy_look_up",
                  .AnimLookLeft = "Happy_look_left",
                  .AnimLookRight = "Ideal_tail_up"},
        .toolPanel = {.side = Side::Right,
                      .scale = meanScale,
                      .slotY = {604 + SlotShift, 494, 384, 274, 164 - SlotShift}},
        .rings = {.onBones = true, .red = true, .scaleOnBone = 1},
        .hint = {.waitsForTargets = true},
        .voices = {.IntroVoice = "THE COW NEEDS OUR HELP .mp3",
                   .FinishVoice = "THANKS FOR ALL THE HELP THE COW IS OK NOW .mp3"},
        .picks = {{{"CLEAN THE NOSE .mp3", {look}},
                   {.look = {look}},
                   {"TIME PUT THE INJECTION .mp3", {look}},
                   {"PUT BANDADE ON THE WOUND .mp3", {look}},
                   {"IT;S TIME TO GIVE SOME MEDICINE .mp3", {look, queueUp({"Ideal_EB"})}}}},
        .tissue = {.dirt = {{.picture = "Cow_Nose-Dirt_1.png",
                             .pin = {"Head", {32, 85}},
                             .scale = mirrored(unscaled),
                             .SparkPoint = DesignPoint{725, 487} + towardsRightEdge},
                            {.picture = "Cow_Nose-Dirt_2.png",
                             .pin = {"Head", {13, 59}},
                             .scale = mirrored(unscaled),
                             .SparkPoint = DesignPoint{647, 477}}},
                   .end = {.before = {happy()}}},
        .syrup = {.spoonPoint = {682, 357},
                  .mouthPoint = {640, 440},
                  .SpoonRest = {727, 372},
                  .PourPoint = {589, 449},
                  .MouthRect = {640, 435, 20, 20},
                  .FeedPoint = {683, 430},
                  .poursByWholeBottle = true,
                  .poured = {stopIdling(), act("Happy_look_down")},
                  .fed = {hold({"Eat3"})}},
        .injection = {.bump = {.pin = {"Body", {6, 6}}, .scale = 1.5F, .rotation = -90},
                      .given = {hushPrompt(), sound("AHH .mp3"), act("Pain")},
                      .done = {happy()}},
        .bandage = {.picture = "Cow_Bandaid_In.png",
                    .spots = {{.pin = {"Body", {96, 14}}, .scale = 1, .rotation = 80, .coverRotation = 150},
                              {.pin = {"Body", {27, -45}}, .scale = 1, .rotation = 10, .coverRotation = 95}},
                    .end = {.before = {happy()}}},
        .cream = {.picture = "Cow_Swelling.png",
                  .wounds = {{.pin = {"Head", {15, 12}}, .scale = 1},
                             {.pin = {"Body", {74, -34}}, .rotation = 90, .scale = 1},
                             {.pin = {"Body", {44, 36}}, .rotation = 90, .scale = 1}},
                  .end = {.before = {happy()}},
                  .woundDone = {}},
        .reactions = {.opening = waitForHelp,
                      .happy = {stopIdling(), act("Happy")},
                      .hintReplayed = waitForHelp,
                      .backKey = {note("cow")},
                      .finished = {idleAfter(1)}},
    };
}

} // namespace pasture
