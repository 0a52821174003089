// The rabbit at the doctor: four arrows, three grazes and two wounds.
#include "game/doctor/animals.h"

#include "game/app/globals.h"

namespace pasture {

using namespace doctor;
using namespace doctor::cue;

// Builds the rabbit's Patient by value: its figure, clips and sounds, and one task for each tool.
// There is no logic here; the tools read their part through scene.patient(), as Plucker does with
// .plucker and Target with .rings. The rings are pinned to the bones and move with them, while the
// hit areas keep the points that Target::freeze() last took from the pose.
Patient rabbit_Injerd_View::describePatient() const {
    // The order of the arrows counts: the ear arrow comes first, so Plucker::hintPoint() points at
    // it and it rests at the first spot on the plate, {831, 121}, while the body arrow with index
    // 3 rests at {848, 113}. Bone, clip and file names are plain strings that the compiler cannot
    // check, so keep them letter for letter, even the space before .mp3. The mouth's .fixed point
    // serves only if the body gives no point for its pin. Members must stay in the order of their
    // declaration, and one that is left out keeps its default.
    return {
        .popupFlag = &popupopen[26],
        .BackgroundImage = "IN__BG_Iphone_V9.png",
        .figure = {.skeleton = "Rabbit",
                   .loadScale = 0.4F,
                   .at = {540, 110},
                   .shadow = Placement{.offset = {0, 40}, .scale = {0.6F, 2}, .z = -1},
                   .fits = {{.bone = "R_Ear", .stretch = {2, 2}, .turn = 72},
                            {.bone = "R_Leg_1", .stretch = {1.9F, 1.9F}, .turn = -126},
                            {.bone = "L_Leg_1", .stretch = {1.7F, 1.7F}, .turn = -61},
                            {.bone = "Body", .stretch = {1.9F, 1.9F}, .turn = 90},
                            {.bone = "Face", .stretch = {1.4F, 1.4F}, .turn = -36}}},
        .clips = {.AnimIdle = "idle",
                  .AnimIdleBlink = "idle_iblink",
                  .AnimLookUp = "looking_up",
                  .AnimLookLeft = "looking_left_side",
                  .AnimLookRight = "looking_right_side",
                  .IdleFactor = 1.05F},
        .rings = {.onBones = true, .red = true},
        .voices = {.IntroVoice = "OH THE RABBIT BUNNY HAS HURT HIMSELF.mp3",
                   .FinishVoice = "THE BUNNY IS OK NOW .mp3"},
        .picks = {{{"REMOVE ALL THE ARROWS .mp3", {act("looking_right_side")}},
                   {"GIVE MEDICINE .mp3", {act("looking_right_side")}},
                   {"INJECTION TIME .mp3", {act("looking_right_side")}},
                   {"PUT ON THE BANDADE.mp3", {act("idle_iblink_down")}},
                   {"APPLY THE ANTISEPTIC SOLUTION .mp3", {act("idle_iblink_down")}}}},
        .plucker = {.arrows = {{.pin = {"R_Ear", {9, -29}}, .scale = flipped, .ringOffset = {14, -8}},
                               {.pin = {"R_Leg_1", {7, 23}}, .scale = flipped, .ringOffset = {9, 0}},
                               {.pin = {"L_Leg_1", {30, -27}}, .ringOffset = {29, -1}},
                               {.pin = {"Body", {64, 42}}, .ringOffset = {76, 22}}},
                    .laid = {sound("Arrow put in plate.mp3"), act("looking_left_side")},
                    .allLaid = {hushVoice(), sound("VERY GOOD.mp3")}},
        .medicine = {.mouth = {.pin = {"mouth", {57, -6}}, .fixed = {541, 398}},
                     .swallowedAt = {540, 387},
                     .given = {hushPrompt(), sound("VERY GOOD.mp3"), hold({"Eat"}), idleAfter(1.5F)}},
        .injection = {.bump = {.pin = {"Face", {30, -45}}, .rotation = 20, .aim = {10, 5}},
                      .given = {hushPrompt(), sound("AWW TERRIBLY PAINFUL .mp3"), act("Pain")},
                      .done = {}},
        .bandage =
            {.spots = {{.pin = {"Body", {41, 32}}, .rotation = -30},
                       {.pin = {"Body", {66, -29}}, .scale = 0.8F, .rotation = -55, .coverRotation = -20},
                       {.pin = {"R_Leg_1", {33, 8}}, .scale = 0.8F, .rotation = -160, .coverRotation = 40}},
             .designChosen = {sound("WOW NICE COLOR .mp3")}},
        .cream = {.wounds = {{.pin = {"Body", {52, -2}}, .scale = 0.8F, .patchScale = 0.8F},
                             {.pin = {"Face", {24, 44}}, .scale = 0.8F, .patchScale = 0.8F}}},
        .reactions = {.backKey = {note("rabbit")}},
    };
}

} // namespace pasture
