// The rooster at the doctor, beside a fire: three arrows, three grazes and two wounds.
#include "game/doctor/animals.h"

#include "game/app/globals.h"

namespace pasture {

using namespace doctor;
using namespace doctor::cue;

// Describes the rooster as data for the shared tools and adds a burning fire to the common
// scenery. describePatient() fills one Patient, from which each tool reads its own task;
// addScenery() extends the version in DoctorScene rather than replacing it. The two share no
// state, so a change to the tasks does not touch the fire.
Patient Rooster_injerd_view::describePatient() const {
    // Rings are on bones here, so each arrow needs two offsets on the same bone: .pin places the
    // arrow and .ringOffset its target. The third arrow is drawn at {93, -99} on Face, and its
    // ring is at {123, -62}. An .aim given to an arrow would have no effect, because
    // Plucker::addArrow() passes it on only when rings are not on bones. The injection's .aim
    // still counts.
    return {
        .popupFlag = &popupopen[13],
        .BackgroundImage = "IN__BG_Iphone_V3.png",
        .figure = {.skeleton = "Rooster",
                   .loadScale = 0.75F,
                   .at = {546, 54},
                   .mirrored = true,
                   .fits = {{.bone = "Face", .stretch = {1, 0.88F}, .turn = 90},
                            {.bone = "bone", .turn = 122}}},
        .clips = {.AnimIdle = "idle",
                  .AnimIdleBlink = "idle_eb",
                  .AnimLookUp = "idle_stand_looking_left_up",
                  .AnimLookLeft = "idle_stand_looking_left",
                  .AnimLookRight = "idle_stand_looking_right_up"},
        .toolPanel = {.side = Side::Right},
        .rings = {.onBones = true},
        .hint = {.z = 999},
        .voices = {.IntroVoice = "AW THE ROOSTER IS IN BAD SHAPE .mp3",
                   .SecondVoice = "LET'S HELP THE ROOSTER .mp3",
                   .secondVoiceDelay = 4,
                   .FinishVoice = "THE ROOSTER IS OK NOW .mp3"},
        .picks = {{{"AWW REMOVE THE ARROW .mp3", {act("idle_stand_looking_left_up")}},
                   {"IT;S TIME TO GIVE SOME MEDICINE .mp3", {act("idle_stand_looking_left_up")}},
                   {"TIME PUT THE INJECTION .mp3", {act("idle_stand_looking_left")}},
                   {"PUT ON THE BANDADE.mp3", {act("idle_stand_looking_left_up")}},
                   {"APPLY SOME ANTISEPTIC CREAM .mp3", {act("idle_stand_looking_left_down")}}}},
        .plucker = {.arrows = {{.pin = {"bone", {32, 15}}, .ringOffset = {31, -28}},
                               {.pin = {"Face", {-22, 137}}, .ringOffset = {3, 98}},
                               {.pin = {"Face", {93, -99}}, .scale = flipped, .ringOffset = {123, -62}}},
                    .allLaid = {hushVoice(), happy(), sound("VERY GOOD.mp3")}},
        .medicine = {.mouth = {.pin = {"Face", {163, 77}}, .fixed = {689, 557}},
                     .swallowedAt = {690, 555},
                     .given = {hushPrompt(), sound("VERY GOOD.mp3"), hold({"Eating"}), idleAfter(1),
                               happyAfter(1.5F)}},
        .injection = {.bump = {.pin = {"Wing", {103, -74}}, .rotation = 160, .aim = {5, -10}},
                      .given = {hushPrompt(), sound("AWW TERRIBLY PAINFUL .mp3"), act("pain")},
                      .done = {happy()}},
        .bandage = {.spots = {{.pin = {"Face", {61, -33}}, .rotation = 60, .coverRotation = 80},
                              {.pin = {"Body", {5, 12}}, .rotation = 40, .coverRotation = 60},
                              {.pin = {"F6", {124, 37}}, .rotation = -40, .coverRotation = 160}},
                    .designChosen = {sound("WOW NICE COLOR .mp3")},
                    .end = {.after = {happy()}}},
        .cream = {.wounds = {{.pin = {"F1", {46, 23}}}, {.pin = {"Body", {159, 116}}, .rotation = 90}},
                  .blobScale = DS,
                  .tubeJumpsToWound = false,
                  .end = {.after = {happy()}}},
        .reactions = {.happy = {act("happy tap")}, .backKey = {note("rooster")}},
    };
}

void Rooster_injerd_view::addScenery() {
    // Without this call the rooster would lose the scenery that DoctorScene adds for its animals.
    DoctorScene::addScenery();
    Sprite& fire = place("V3_fire01.png", {.at = {74, 387}, .z = 4});
    // The fire is placed with picture 01, so the loop starts at 02 and ends on 01. At 0.3 seconds
    // a picture, one round takes 0.9 seconds.
    fire.run(forever(animate({"V3_fire02.png", "V3_fire03.png", "V3_fire01.png"}, 0.3F)));
}

} // namespace pasture
