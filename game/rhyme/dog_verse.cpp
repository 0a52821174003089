// The dog's verse of the sing-along, phases 21 to 24.
#include "engine/scene/particles.h"
#include "game/rhyme/sing_along.h"
#include "game/rhyme/stagecraft.h"

namespace pasture {

using namespace rhyme;

namespace {

// Four scenes with a girl and dogs are built from tables, each on new layers, with the scenery
// laid down in an order that sets what stands before what. A dog crosses the picture by an action
// on its node while a looping clip moves its legs, and it is mirrored to match the way it goes. In
// phase 21 crumbs keep time with a meal, and in phase 22 the girl's change of pace falls between
// two rounds of leaps, so these durations can't be changed one by one.
constexpr std::string_view dog = "Dog_Side_Exp";
constexpr std::string_view girl = "Girl_04_P6";
constexpr std::string_view dance = "Dance_With_Dog_Lips";
// The dog's art looks left, so a plain scale faces left and a mirrored one right.
constexpr Vec2 facingLeft = axisScale;
constexpr Vec2 facingRight = mirrored(axisScale);

// Trees that sway turn about their foot.
constexpr Prop tree(std::string_view file, DesignPoint foot, float swaySeconds = 0, float size = 1,
                    float swayDegrees = -4) {
    return {.file = file,
            .at = foot,
            .scale = meanScale * size,
            .anchor = Anchor::Bottom,
            .swaySeconds = swaySeconds,
            .swayDegrees = swayDegrees};
}

// --- The dogs' yard.

constexpr Role sleeper{
    .skeleton = dog, .at = {914, 181}, .scale = facingLeft, .z = 1, .plays = {.loop = "Sleeping"}};
// Depth 1 is for the group at the back; the eating dog is at 2 like its bowl, which is added later
// and so lies over it.
constexpr auto playmates = std::to_array<Role>({
    {.skeleton = girl,
     .loadScale = 0.52F,
     .at = {414, 195},
     .scale = axisScale,
     .z = 1,
     .plays = {.once = {"Playing_Dog", "Playing_Dog"}}},
    {.skeleton = dog,
     .loadScale = 0.6F,
     .at = {517, 213},
     .scale = facingLeft,
     .z = 1,
     .plays = {.once = {"Ideal"}}},
    {.skeleton = dog,
     .loadScale = 0.6F,
     .at = {354, 202},
     .scale = facingRight,
     .z = 1,
     .plays = {.once = {"Playing_Girl"}}},
    {.skeleton = dog,
     .loadScale = 0.8F,
     .at = {209, 120},
     .scale = facingLeft,
     .z = 2,
     .plays = {.once = {"Eating", "Eating", "Eating", "Eating"}}},
});
constexpr auto yardProps = std::to_array<Prop>({
    {.file = "view21_Tree_1.png", .at = {49, 616}, .z = 1},
    {.file = "view21_Tree_2.png", .at = {412, 599}, .z = 1},
    {.file = "view21_Tree_3.png", .at = {787, 638}, .z = 1},
    {.file = "view21_House_Back.png", .at = {956, 364}, .z = 1},
    {.file = "view21_House_Front.png", .at = {956, 364}, .z = 1},
    {.file = "view21_Letter_box.png", .at = {960, 156}, .z = 2},
});

// Two dogs race out from behind the kennel, off the picture and back.
void Phase21_RunAnimation(Node& yard) {
    for (const DesignPoint start : {DesignPoint{825, 342}, DesignPoint{1000, 342}}) {
        // moveBy lets one action serve both starts: the dog from 825 goes out to -375 and the one
        // from 1000 to -200, where they are mirrored in no time before they run back, 4 seconds in
        // all.
        addActor(yard, {.skeleton = dog,
                        .loadScale = 0.6F,
                        .at = start,
                        .scale = facingLeft,
                        .z = 1,
                        .plays = {.loop = "Run"}})
            .run(moveBy(2, DesignPoint{-1200, 0}), scaleTo(0, facingRight), moveBy(2, DesignPoint{1200, 0}));
    }
}

// Gives the bowl's back, which holds what is in it.
Sprite& addBowl(Node& yard, std::string_view back, std::string_view front, DesignPoint at) {
    // The two halves lie on one spot and depth, back first. What is put on the back is its child,
    // so it comes before the back and behind the front.
    Sprite& inside = addProp(yard, {.file = back, .at = at, .z = 2});
    addProp(yard, {.file = front, .at = at, .z = 2});
    return inside;
}

// Crumbs fly at each of the four mouthfuls.
void Phase21_particleReset(Particles& crumbs) {
    // Without this stop crumbs could fly at once; now the bursts come at 1, 2, 3 and 4 seconds.
    // The four match the four "Eating" clips of the dog at this bowl.
    crumbs.stop();
    crumbs.run(repeat(4, delay(1), call(&crumbs, &Particles::restart)));
}

void addBowls(Node& yard) {
    Sprite& leftovers = addBowl(yard, "view21_Blue_Bowl_Back.png", "view21_Blue_Bowl_Front.png", {802, 145});
    placeOn(leftovers, "view21_Bone.png", attachedAt({97, 78}));
    placeOn(leftovers, "view21_Fish_Bones.png", attachedAt({170, 60}));

    Sprite& dinner = addBowl(yard, "view21_Bowl_Back.png", "view21_Bowl_front.png", {101, 135});
    Sprite& food = placeOn(dinner, "view21_Food.png", attachedAt({60, 70}));
    placeOn(dinner, "view21_Fish.png", attachedAt({29, 69}));
    Phase21_particleReset(
        placeOn(food, make<Particles>("Phase21_EatingParticle.plist"), attachedAt({87, 41})));
}

// --- A dog jumps for the bone.

constexpr std::array jumpingTrees{
    tree("rhymes_ph22_Tree.png", {-200, 117}),
    tree("rhymes_ph22_Tree_2.png", {608, 440}, 2),
    tree("rhymes_ph22_Tree_3.png", {324, 567}, 2.2F),
};
// Both turning points are below the picture, so the dog is mirrored out of sight.
constexpr DesignPoint belowLeft{100, -280};
constexpr DesignPoint belowRight{650, -280};

// Up from the right and down on the left, then back by way of `returnTop`.
Action leapAndBack(float secondsEachWay, DesignPoint returnTop) {
    // Starts and ends at belowRight facing left, so rounds can be chained. Four moves and a pause
    // of 0.1 make 2.5 seconds at 0.6 each way, and 1.5 at 0.35.
    return sequence(moveTo(secondsEachWay, DesignPoint{438, 134}), moveTo(secondsEachWay, belowLeft),
                    scaleTo(0, facingRight), delay(0.1F), moveTo(secondsEachWay, returnTop),
                    moveTo(secondsEachWay, belowRight), scaleTo(0, facingLeft));
}

void Bone_fast(Skeleton& teaser) {
    teaser.setTimeScale(1.8F);
    teaser.queue("Hand_In_bone");
    teaser.queue("Hand_In_bone_Left", Loop::No, 1.5F);
}

// --- Five dogs run across.

constexpr std::array runningTrees{
    tree("rhymes_ph23_Tree.png", {-15, 298}, 0, 0.85F),
    tree("rhymes_ph23_Tree_2.png", {623, 555}, 2, 0.8F, -5),
    tree("rhymes_ph23_Tree_3.png", {358, 644}, 2.5F, 0.8F),
    tree("rhymes_ph23_Flower_plant.png", {89, 321}, 0, 0.85F),
};

struct Runner {
    DesignPoint start;
    // Must be mirrored when `distance` is positive, or the dog runs backwards.
    Vec2 scale;
    std::string_view clip = "Run";
    float distance = 0;
    // A longer way in the same time is a faster dog: 1000 in 1.4 seconds is about 714 a second,
    // 450 about 321.
    float seconds = 1.4F;
};
constexpr auto runners = std::to_array<Runner>({
    {.start = {78, 159}, .scale = turned, .clip = "Run_Bone", .distance = 450},
    {.start = {285, 120}, .scale = turned * 0.8F, .distance = 1000},
    {.start = {116, 74}, .scale = turned * 0.8F, .distance = 650},
    {.start = {954, 132}, .scale = meanScale * 0.8F, .distance = -650, .seconds = 1.6F},
    {.start = {818, 120}, .scale = meanScale * 0.8F, .distance = -650},
});
constexpr Shadow runnerShadow{
    .file = "rhymes_ph24_Shadow.png", .offset = {-1, 10}, .scale = 0.7F, .opacity = 100};
constexpr Role smallDancer{
    .skeleton = girl,
    .loadScale = 0.5F,
    .at = {502, 235},
    .timeScale = 0.9F,
    .plays = {.once = {dance}},
    .shadow = {.file = "rhymes_ph6_Girl_Shadow.png", .offset = {-1, 10}, .scale = 0.8F}};

// --- Two dogs bark along.

constexpr Shadow barkingShadow{.file = "rhymes_ph24_Shadow.png", .offset = {-1, 18}};
// One routine for both dogs, so they bark in time with each other.
constexpr Routine barks{.once = {"Bark", "Bark", "Bark", "Bark"}};
constexpr auto chorus = std::to_array<Role>({
    {.skeleton = girl,
     .loadScale = 0.8F,
     .at = {504, 140},
     .plays = {.once = {dance, dance, dance, dance}},
     .shadow = barkingShadow},
    {.skeleton = dog, .at = {193, 144}, .scale = facingRight * 0.8F, .plays = barks, .shadow = barkingShadow},
    {.skeleton = dog, .at = {826, 151}, .plays = barks, .shadow = barkingShadow},
});
// Sways of 2, 2.1 and 2.2 seconds keep the trees from moving together; the other three are given
// none.
constexpr std::array barkingTrees{
    tree("rhymes_ph24_Tree_1.png", {-10, 76}),        tree("rhymes_ph24_Tree_2.png", {465, 268}, 2),
    tree("rhymes_ph24_Tree_3.png", {959, 224}, 2.1F), tree("rhymes_ph24_Tree_4.png", {614, 433}, 2.2F),
    tree("rhymes_ph24_Tree_5.png", {890, 498}),       tree("rhymes_ph24_Tree_6.png", {378, 343}),
};
constexpr auto homestead = std::to_array<Prop>({
    {.file = "rhymes_ph24_Bush.png", .at = {283, 494}},
    {.file = "rhymes_ph24_Bush.png", .at = {674, 430}, .scale = meanScale * 0.8F},
    {.file = "rhymes_ph24_House.png", .at = {954, 525}},
});

} // namespace

void Ryms_P2::Phase_21() {
    addSky(addPhaseLayer(1), "view21_Sky_i-phone.png");
    Layer& yard = addPhaseLayer(2);
    placeOn(yard, "view21_Background_i-phone.png", fullScreen());
    // Comes before the yard's props, which share its depth of 1, so the kennel at x = 956 covers
    // the dogs that start at 825 and 1000.
    Phase21_RunAnimation(yard);
    placeOn(addActor(yard, sleeper), make<Particles>("Sleeping.plist"), attachedAt({-120, 151}, 2));
    addActors(yard, playmates);
    addProps(yard, yardProps);
    addBowls(yard);
}

void Ryms_P2::Phase_22() {
    Layer& layer = addPhaseLayer();
    addLandscape(layer, "rhymes_ph22_Sky_i-phone.png", "rhymes_ph22_Background_iphone.png");
    addProps(layer, jumpingTrees);
    Skeleton& teaser =
        addActor(layer, {.skeleton = girl, .at = {535, -75}, .plays = {.once = {"Hand_In_bone"}}});
    // The first round of leaps ends at 2.5 seconds and the second starts at 2.7, so the teaser
    // speeds up in the gap. Her 1.8 is close to the dog's own gain, 0.6 / 0.35, about 1.7.
    teaser.after(2.6F, [&teaser] { Bone_fast(teaser); });
    addActor(layer, {.skeleton = dog, .loadScale = 0.9F, .at = belowRight, .plays = {.loop = "Jump"}})
        .run(leapAndBack(0.6F, {198, 136}), delay(0.2F), leapAndBack(0.35F, {258, 136}));
}

void Ryms_P2::Phase_23() {
    Layer& layer = addPhaseLayer();
    addLandscape(layer, "rhymes_ph23_Sky_i-phone.png", "rhymes_ph23_Background_iphone.png");
    addProps(layer, runningTrees);
    // Added before the runners, so they pass in front of her.
    addActor(layer, smallDancer);
    for (const Runner& runner : runners) {
        addActor(layer, {.skeleton = dog,
                         .loadScale = 0.9F,
                         .at = runner.start,
                         .scale = runner.scale,
                         .plays = {.loop = runner.clip},
                         .shadow = runnerShadow})
            .run(moveBy(runner.seconds, DesignPoint{runner.distance, 1}));
    }
}

void Ryms_P2::Phase_24() {
    Layer& layer = addPhaseLayer();
    addLandscape(layer, "rhymes_ph24_Sky_i-phone.png", "rhymes_ph24_Background_2_iphone.png");
    // These trees go in before the nearer ground and so rise from behind it; the bushes and the
    // house go in after it and stand on it.
    addProps(layer, barkingTrees);
    placeOn(layer, "rhymes_ph24_Background_1_iphone.png", fullScreen());
    addProps(layer, homestead);
    addActors(layer, chorus);
}

} // namespace pasture
