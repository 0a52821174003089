// The farm on the title screen, and what its animals do while they wait for the child.
#include "engine/scene/particles.h"
#include "game/ui/motions.h"
#include "game/ui/sky.h"
#include "game/ui/title_screen.h"

namespace pasture {
namespace {

constexpr float animalLoadScale = 1.05F;
// `travel` moves for this long and `Stop_Cycleing` is scheduled after the same time, so the moving
// clips end on arrival. Keep both on this one value.
constexpr float arrivalSeconds = 5;

struct Copse {
    DesignPoint bush;
    DesignPoint tree;
    Vec2 scale;
};

constexpr std::array<Copse, 4> copses{{
    {.bush = {825, 151}, .tree = {825, 172}, .scale = axisScale},
    {.bush = {874, 132}, .tree = {882, 145}, .scale = axisScale},
    {.bush = {929, 110}, .tree = {929, 137}, .scale = meanScale * 1.2F},
    {.bush = {992, 107}, .tree = {992, 129}, .scale = meanScale * 1.2F},
}};

// One draw of the animals' pastimes. An animal without a clip carries on as it was.
struct Pastime {
    // An empty name makes `interlude` leave that animal alone. The second row names no hen or
    // sheep clip, so only the cow, the rooster and the side hens change.
    std::string_view cow;
    std::string_view hen;
    std::string_view rooster;
    // One clip for each sheep, in the order in which `addAnimals` places them.
    std::array<std::string_view, 3> sheep;
    // All the side hens share this clip.
    std::string_view sideHens;
};

constexpr std::array<Pastime, 5> pastimes{{
    {.cow = "Happy_EB", .hen = "Eating_EB", .rooster = "idle_stand_looking_left", .sideHens = "eating"},
    {.cow = "Happy_look_down_EB", .rooster = "idle_stand_looking_left_down", .sideHens = "eating"},
    {.cow = "Happy_look_left",
     .hen = "Eating_EB2_",
     .rooster = "idle_stand_looking_right",
     .sheep = {"ideal happy with blinks", "ideal looking down", "ideal looking down with blinks"}},
    {.cow = "Ideal_look_left", .rooster = "idle_stand_looking_right_down", .sideHens = "eating"},
    {.cow = "Ideal_look_down_EB",
     .hen = "Eating_EB",
     .rooster = "idle_stand_looking_right_up",
     .sheep = {"ideal looking down", "ideal looking down with blinks", "ideal happy with blinks"}},
}};

struct CornChat {
    std::string_view boy;
    std::string_view girl;
};

// No row gives both of them the speaking clip: the boy has it in the first, the girl in the
// second, and neither in the third.
constexpr std::array<CornChat, 3> cornChats{{
    {.boy = "ideal_Speaking", .girl = "ideal_Eb"},
    {.boy = "Happy", .girl = "ideal_Speaking"},
    {.boy = "ideal_Eb", .girl = "Happy"},
}};

// The clip is followed by `rest` on a loop, so the animal settles by itself and no timer has to
// bring it back.
void interlude(Skeleton& animal, std::string_view clip, std::string_view rest) {
    if (!clip.empty()) {
        animal.play(clip);
        animal.queue(rest, Loop::Yes);
    }
}

// The tracks are cleared first, so that nothing queued earlier can follow the new clip.
void keepDoing(Skeleton& actor, std::string_view clip) {
    actor.clearTracks();
    actor.play(clip, Loop::Yes);
}

// The move ends after `arrivalSeconds` but the clip loops on, so something must replace it on
// arrival. `Stop_Cycleing` does so.
void travel(Skeleton& traveller, std::string_view clip, DesignPoint goal) {
    traveller.play(clip, Loop::Yes);
    traveller.run(moveTo(arrivalSeconds, goal));
}

// The corn waits 2 seconds, then slides and grows for half a second, so it is home 2.5 seconds
// after the call. It has to be placed with an empty scale, or it would be seen waiting at its
// starting point.
void popUp(Skeleton& corn, DesignPoint home, float size) {
    corn.run(delay(2), together(moveTo(0.5F, home), scaleTo(0.5F, mirrored(axisScale * size))));
}

} // namespace

void HelloWorld::buildLandscape() {
    place("MainScreen_iphone-bg.png", fullScreen());
    place("MainScreen_iphone-bg1.png", fullScreen(3));
    // The bottom anchor makes `foot` the point on which the tree stands, whatever its scale.
    const auto plantTree = [this](std::string_view file, DesignPoint foot, Vec2 scale) {
        place(file, {.at = foot, .scale = scale, .z = 3, .anchor = Anchor::Bottom}).run(sway(2, 3));
    };
    for (const Copse& copse : copses) {
        place("mainscreentree22.png", {.at = copse.bush, .scale = copse.scale, .z = 3});
    }
    // A second loop, so that every bush is added before these trees. They share z 3, which leaves
    // the order of adding as the only thing that sets them apart.
    for (const Copse& copse : copses) {
        plantTree("mainscreentree2.png", copse.tree, copse.scale);
    }
    place("mainscreentree11.png", {.at = {75, 57}, .scale = axisScale * 1.2F, .z = 3});
    Cloud_Animation(*this);
    plantTree("mainscreentree1.png", {74, 79}, axisScale * 1.2F);
    place(make<Particles>("SkyParticle.plist"), {.at = {512, 750}});
    // Five pictures at a second each make a round of five seconds.
    place("MainScreen_lice1.png", {.at = {309, 35}, .z = 5})
        .run(forever(animate(frames("MainScreen_lice%d.png", 1, 5), 1)));
}

void HelloWorld::addAnimals() {
    cornBoy = &placeSkeleton("Corn_Boy", 0.2F, {.at = {352, 392}, .scale = {}});
    popUp(*cornBoy, {120, 443}, 1.7F);
    cornGirl = &placeSkeleton("Corn_Girl", 0.3F, {.at = {698, 511}, .scale = {}});
    popUp(*cornGirl, {833, 484}, 1.2F);
    cow = &placeSkeleton("foodCow", animalLoadScale, {.at = {73, 249}, .scale = meanScale * 0.03F});
    hen = &placeSkeleton("Hen_Exp", animalLoadScale,
                         {.at = {590, 39}, .scale = mirrored(axisScale * 0.1F), .z = 4});
    rooster =
        &placeSkeleton("Rooster", animalLoadScale, {.at = {222, 306}, .scale = meanScale * 0.08F, .z = 4});
    for (Skeleton* animal : {cornBoy, cornGirl, cow, hen, rooster}) {
        animal->play("ideal");
    }
    addTravellers();
    addCrow();
    // `Pastime::sheep` holds three names and is indexed by a sheep's place in this list, so a
    // fourth spot here needs a fourth name in the table.
    for (const DesignPoint spot : {DesignPoint{419, 272}, {435, 253}, {397, 258}}) {
        sheep.push_back(
            &placeSkeleton("Sheep", animalLoadScale, {.at = spot, .scale = meanScale * 0.07F, .z = 2}));
        sheep.back()->play("ideal", Loop::Yes);
    }
    for (const DesignPoint spot : {DesignPoint{530, 48}, {512, 36}, {497, 48}}) {
        sideHens.push_back(&placeSkeleton("side hen", animalLoadScale,
                                          {.at = spot, .scale = mirrored(axisScale * 0.05F), .z = 5}));
        sideHens.back()->play("IDAL", Loop::Yes);
    }
    // The timers are set last because their methods follow the animals' pointers without checking
    // them.
    schedule(&HelloWorld::CornCharacter_RandomAnimation, {.interval = 5});
    schedule(&HelloWorld::Animal_Random_Animation, {.interval = 3});
}

// The cyclists pass behind the windmill, the rider in front of it.
void HelloWorld::addTravellers() {
    cyclists[0] = &placeSkeleton("cycle_girl_1", animalLoadScale,
                                 {.at = {90, 154}, .scale = meanScale * 0.05F, .z = 2});
    travel(*cyclists[0], "Cycling_Happy_EB", {228, 182});
    cyclists[1] = &placeSkeleton("cycle_girl_2", animalLoadScale,
                                 {.at = {35, 154}, .scale = meanScale * 0.07F, .z = 2});
    travel(*cyclists[1], "Cycling_EB", {173, 170});

    // The cyclists, the windmill and the rider all have z 2, so the order of these calls decides
    // who is in front. Moving the windmill up or down in this method changes that.
    place("view01_windmail.png", {.at = {910, 425}, .scale = meanScale * 0.8F, .z = 2});
    place("view01_windmail_fan.png", {.at = {909, 453}, .scale = meanScale * 0.8F, .z = 2})
        .run(spinForever(4));

    horseRider = &placeSkeleton("Horse_rider", animalLoadScale,
                                {.at = {1010, 373}, .scale = mirrored(axisScale * 0.07F), .z = 2});
    travel(*horseRider, "walk_EB", {832, 373});
    scheduleOnce(&HelloWorld::Stop_Cycleing, arrivalSeconds);
}

void HelloWorld::addCrow() {
    constexpr DesignPoint offLeft{-200, 600};
    constexpr DesignPoint perch{552, 317};
    constexpr DesignPoint offRight{1200, 600};
    Skeleton& crow = placeSkeleton("crow", 1, {.at = offLeft, .scale = meanScale, .z = 20});
    crow.play("Flying", Loop::Yes, 0);
    // The captured reference stands for the skeleton itself and not for a local object, so these
    // steps still work after this method has returned.
    const Action Crow_Idle = call([&crow] { keepDoing(crow, "Idle_Sitting_EB"); });
    const Action Crow_Flying = call([&crow] { keepDoing(crow, "Flying"); });
    // A round takes 11 seconds: 1 of waiting, 3 to the perch, 2 sitting, 3 to the right edge and 2
    // more back at the left. `placeAt` puts the crow back without a flight, ready for the next
    // round.
    crow.run(forever(delay(1), moveTo(3, perch), Crow_Idle, delay(2), Crow_Flying, moveTo(3, offRight),
                     Crow_Flying, placeAt(offLeft), delay(2)));
}

void HelloWorld::Stop_Cycleing() {
    for (Skeleton* cyclist : cyclists) {
        // The resting clip has another name in the cyclists' skeletons than in the rider's, so the
        // two cannot share one loop.
        keepDoing(*cyclist, "Idle");
    }
    keepDoing(*horseRider, "ideal");
}

void HelloWorld::Animal_Random_Animation() {
    // A single draw serves the whole farm, so the clips of one row are always seen together.
    const Pastime& pastime = dice().pick(pastimes);
    interlude(*cow, pastime.cow, "Ideal");
    interlude(*hen, pastime.hen, "Ideal_EB");
    interlude(*rooster, pastime.rooster, "idle_eb");
    // The index pairs each sheep with its own clip, so that the three can do different things at
    // once.
    for (std::size_t i = 0; i < sheep.size(); ++i) {
        interlude(*sheep[i], pastime.sheep[i], "ideal");
    }
    for (Skeleton* sideHen : sideHens) {
        interlude(*sideHen, pastime.sideHens, "IDAL");
    }
}

void HelloWorld::CornCharacter_RandomAnimation() {
    // One draw for both, which keeps the boy's clip matched to the girl's.
    const CornChat& chat = dice().pick(cornChats);
    interlude(*cornBoy, chat.boy, "ideal");
    interlude(*cornGirl, chat.girl, "ideal");
}

} // namespace pasture
