// The ostrich in her nest: four arrows, three grazes and two wounds. Hers is the last activity.
#include "game/doctor/animals.h"

#include "game/app/globals.h"

namespace pasture {

using namespace doctor;
using namespace doctor::cue;

// Describes the ostrich to the shared scene, seats her between the two halves of a nest and
// changes how the scene ends. The table gives the tools their targets and cues; the two overrides
// below cover what a table cannot express. She has no rings on bones, so the child is guided by
// standing markers, and each arrow therefore needs its own aim. Unlike most rows in this table,
// the mouth is a fixed point, which must be moved by hand if the figure is moved.
Patient ostrich_Injerd_View::describePatient() const {
    constexpr Vec2 small = unscaled * 0.8F;
    const Reaction look{queueUp({"Look_Left", "Ideal_EB"})};
    // The second voice follows 3 seconds after the intro, which itself waits 1 second, so it is
    // heard about 4 seconds into the scene. Reactions::happy is empty by default, and
    // Happy_Animation would play nothing without the entry at the end. Cream keeps its default
    // woundDone, so the idle cue still follows each wound, and after the last one it comes behind
    // the happy cue of `end`.
    return {
        .popupFlag = &Is_PopupOpen,
        .BackgroundImage = "IN__BG_Iphone_V8.png",
        .figure = {.skeleton = "Phase3_Ostrich",
                   .at = {541, 122},
                   .shadow = Placement{.offset = {0, 20}, .scale = small, .z = -1},
                   .fits = {{.bone = "Neck", .stretch = {3.35F, 2.6F}, .turn = 16},
                            {.bone = "Body", .stretch = {2, 2.2F}}}},
        .clips = {.AnimIdle = "Ideal",
                  .AnimIdleBlink = "Ideal_EB",
                  .AnimLookUp = "Ideal_EB",
                  .AnimLookLeft = "Look_Left",
                  .AnimLookRight = "Ideal_EB",
                  .IdleFactor = 0.53F},
        .voices = {.IntroVoice = "OH HO LOOK AT THE OSTRICH.mp3",
                   .SecondVoice = "THE OSTRICH NEEDS OUR HELP.mp3",
                   .secondVoiceDelay = 3,
                   .FinishVoice = "YES THE OSTRICH IS PERFECTLY OK NOW .mp3"},
        .picks = {{{"REMOVE ALL THE ARROWS .mp3", look},
                   {"GIVE MEDICINE TO OSTRICH .mp3", {act("Look_Left")}},
                   {"INJECTION TIME .mp3", look},
                   {"PUT ON THE BANDADE.mp3", look},
                   {"APPLY THE ANTISEPTIC SOLUTION .mp3", look}}},
        .plucker = {.arrows = {{.pin = {"Neck", {61, 13}}, .scale = small, .rotation = -80, .aim = {-16, 34}},
                               {.pin = {"Body", {-4, 30}}, .scale = small, .rotation = 40, .aim = {35, -5}},
                               {.pin = {"Body", {0, -30}}, .scale = small, .rotation = -70, .aim = {-5, 35}},
                               {.pin = {"Body", {91, 3}}, .scale = small, .rotation = 90, .aim = {20, -35}}},
                    .taken = {act("Pain"), murmur()},
                    .allLaid = {hushVoice(), happy(), sound("VERY GOOD.mp3")}},
        .medicine = {.mouth = {.fixed = {334, 634}},
                     .swallowedAt = {334, 640},
                     .given = {hushPrompt(), sound("VERY GOOD.mp3"), hold({"eat"}), idleAfter(1.5F)}},
        .injection = {.bump = {.pin = {"Neck", {115, -14}}, .rotation = 60, .aim = {10, 5}},
                      .given = {hushPrompt(), sound("AWW TERRIBLY PAINFUL .mp3"), act("Pain")},
                      .done = {happy()}},
        .bandage =
            {.spots = {{.pin = {"Neck", {51, 17}}, .rotation = -40, .coverShift = {0, 3}},
                       {.pin = {"Neck", {109, 0}}, .scale = 0.5F, .rotation = -70, .coverRotation = -60},
                       {.pin = {"F_Leg1", {67, 2}}, .scale = 0.5F, .rotation = -40}},
             .designChosen = {sound("WOW NICE COLOR .mp3")},
             .end = {.after = {happy()}}},
        .cream = {.wounds = {{.pin = {"Body", {-8, 10}}, .scale = 0.8F, .patchScale = 0.8F},
                             {.pin = {"Body", {27, 30}}, .scale = 0.6F, .patchScale = 0.6F}},
                  .stillsRings = false,
                  .end = {.after = {happy()}}},
        .reactions = {.happy = {act("Happy")}, .backKey = {note("ostich")}},
    };
}

void ostrich_Injerd_View::addScenery() {
    constexpr DesignPoint nest{597, 179};
    DoctorScene::addScenery();
    // Both halves must share one point and one scale, or the nest comes apart. The front half lies
    // one step above Body::z, so it covers her lower edge while the back half keeps its default
    // depth.
    place("ostrich_Nest_Back.png", {.at = nest, .scale = mirrored(axisScale)});
    place("ostrich_Nest_Front.png", {.at = nest, .scale = mirrored(axisScale), .z = Body::z + 1});
}

// There is no Next: the panel opens its row of buttons instead, and she stays in her nest.
void ostrich_Injerd_View::pointTheWayOn() {
    // The shared version is deliberately not called, since it would animate the Next button.
    panel->OpenSettingPanel();
}

} // namespace pasture
