// The sheep at the doctor, under drifting clouds: three arrows, two grazes and three wounds.
#include "game/doctor/animals.h"

#include "engine/scene/particles.h"
#include "game/app/globals.h"

namespace pasture {

using namespace doctor;
using namespace doctor::cue;

// Describes the sheep as data for the shared tools and sets up a sky with clouds that drift past
// without end. describePatient() returns one Patient, from which each tool takes its own task.
// addScenery() places the full-screen picture, then the clouds, then the common scenery of
// DoctorScene, and last the sky particles. The clouds need no upkeep afterwards, since each runs
// its own endless action.
Patient Sheep_Injerd_View::describePatient() const {
    // The arrows give an .aim and no .ringOffset, which is what Plucker uses when rings are not on
    // bones. The first target is the point of {60, 40} on hair, moved by {40, 23}; the two flipped
    // arrows have the x of their aim turned round to -40. The cream task has three wounds and
    // three rows of creamPoints, so a wound added to one list needs a row in the other.
    return {
        .popupFlag = &popupopen[1],
        .BackgroundImage = "IN__BG_Iphone_V1.png",
        .figure = {.skeleton = "Phase1_Sheep",
                   .loadScale = 1.3F,
                   .at = {648, 57},
                   .shadow = Placement{.offset = {0, 20}, .scale = unscaled * 0.8F, .z = -1},
                   .fits = {{.bone = "body", .stretch = {0.8F, 0.6F}}, {.bone = "face", .turn = 20}}},
        .clips = {.AnimIdle = "ideal",
                  .AnimIdleBlink = "ideal with blinks",
                  .AnimLookUp = "ideal looking top",
                  .AnimLookLeft = "normal_idle_left",
                  .AnimLookRight = "normal_idle_right",
                  .IdleFactor = 0.53F},
        .toolPanel = {.slotY = {384, 604, 274, 494, 164}},
        .rings = {.red = true},
        .hint = {.tool = 1, .waitsForTargets = true, .replayDelay = 0.2F},
        .voices = {.IntroVoice = "A AW THE SHEEP IS IN TROUBLE LET'S HELP THE SHEEP.mp3",
                   .FinishVoice = "THANK YOU FOR BEING SO KIND .mp3"},
        .picks = {{{"AWW REMOVE THE ARROW .mp3", {act("normal_idle_left")}},
                   {"GIVE MEDICINE TO THE SHEEP .mp3", {act("ideal looking top")}},
                   {"THE SHEEP NEEDS AN INJECTION .mp3", {act("normal_idle_left")}},
                   {"LET'S PUT ON A BANDAGE .mp3", {act("ideal looking top")}},
                   {"APPLY AN ANTISEPTIC SOLUTION .mp3", {act("ideal looking down")}}}},
        .plucker = {.arrows = {{.pin = {"hair", {60, 40}}, .aim = {40, 23}},
                               {.pin = {"body", {270, 200}}, .scale = flipped, .aim = {-40, 23}},
                               {.pin = {"body", {-20, -20}}, .scale = flipped, .aim = {-40, 23}}},
                    .taken = {},
                    .laid = {},
                    .allLaid = {idle(), sound("GOOD JOB.mp3")}},
        .medicine = {.mouth = {.pin = {"Mouth"}, .fixed = {362, 261}},
                     .swallowedAt = {362, 261},
                     .carriedAt = {0, 50},
                     .secondsOnTongue = 0.2F,
                     .given = {hold({"Eat", "Eat"}), idleAfter(2)}},
        .injection = {.bump = {.pin = {"body", {30, -130}}, .aim = {5, 10}},
                      .given = {act("ideal sad")},
                      .done = {}},
        .bandage =
            {.spots = {{.pin = {"face", {130, 100}}, .scale = 0.65F, .rotation = 30, .coverRotation = 50},
                       {.pin = {"body", {180, 10}}, .coverRotation = 30}},
             .stillsRings = false,
             .PopupPrompt = "SELECT YOUR FAVORITE BANDAGE .mp3",
             .designChosen = {sound("WOW NICE COLOR .mp3")},
             .closeButtonFreesTouches = true},
        .cream = {.wounds = {{.pin = {"face", {130, -70}}},
                             {.pin = {"body", {250, -150}}, .rotation = 90},
                             {.pin = {"body", {70, 130}}, .rotation = 90}},
                  .creamPoints = {{{{{2, -1}, {7, 0}, {1, -1}}},
                                   {{{2, -4}, {4, -5}, {5, -1}}},
                                   {{{0, 5}, {6, -3}, {7, -2}}}}},
                  .blobScale = DS,
                  .dabScale = unscaled * 0.5F,
                  .tubeJumpsToWound = false,
                  .stillsRings = false,
                  .started = {showPanel()}},
        .reactions = {.backKey = {note("sheep injured")}},
    };
}

// The clouds pass between the sky and the land.
void Sheep_Injerd_View::addScenery() {
    // The starts differ in x as well as in height. All clouds take the same time to cross, so one
    // that starts further right moves faster: 2300 units from 1800, but only 1950 from 1450.
    constexpr std::array<DesignPoint, 5> cloudStarts{
        {{1500, 670}, {1700, 618}, {1450, 693}, {1800, 539}, {1600, 481}}};
    place("V1_Object_Ipone.png", fullScreen());
    int number = 1;
    for (const DesignPoint start : cloudStarts) {
        Sprite& cloud = place(numbered("V1_cloud%d.png", number), {.at = start});
        // The number picks the picture and is also the wait in seconds, which keeps the clouds out
        // of step. The first cloud waits 1 second and drifts for 20, a round of 21 seconds; the
        // fifth takes 25. The jump back to the start comes after the cloud has reached x = -500,
        // and its height never changes.
        cloud.run(forever(delay(static_cast<float>(number)), moveTo(20, DesignPoint{-500, start.y}),
                          placeAt(start)));
        ++number;
    }
    // Called after the clouds are placed, unlike in the rooster's scene; the clouds are given no z
    // here that would set them apart.
    DoctorScene::addScenery();
    place(make<Particles>("SkyParticle.plist"), {.at = {512, 750}});
}

} // namespace pasture
