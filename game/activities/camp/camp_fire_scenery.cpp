// What surrounds the camp fire: the meadow, the sky with its clouds and birds, and those who look on.
#include "game/activities/camp/camp_fire.h"
#include "game/ui/motions.h"
#include "game/ui/sky.h"

namespace pasture {
namespace {

// Dresses the camp with its fixed pictures, its moving ones and its onlookers. setSprites() comes
// first in the screen's set-up and also starts the birds, while addCharacters() comes last. Most
// of what is placed here looks after itself through endless actions; the clouds are kept, because
// touches puff them.
constexpr std::array<Drifter, 3> flock{{
    {.start = {257, 646}, .size = 0.6F, .seconds = 20, .exitX = 1300, .entryX = -507},
    {.start = {227, 666}, .size = 0.6F, .seconds = 20, .exitX = 1300, .entryX = -477},
    {.start = {225, 622}, .size = 0.6F, .seconds = 20, .exitX = 1300, .entryX = -475},
}};

constexpr std::array<DesignPoint, 4> shrubs{{{112, 333}, {18, 127}, {979, 273}, {981, 125}}};

constexpr IdleHabits fishermanHabits{
    .idle = "ideal",
    .blink = "ideal with blinks",
    .looks = {"looking top", "looking down with blinks", "looking top with blinks", "fish_find_idle_loop"},
    .IdleFactor = 0.7F,
};

Action breathe() {
    // One breath takes 1.2 seconds: a wait of 0.3, then 0.4 down to 95 percent of the height, 0.4
    // up to 101 percent and 0.1 back. It ends at the normal scale, so repeating it does not make
    // the tent grow or shrink.
    return forever(delay(0.3F), scaleTo(0.4F, Vec2{fx, fy * 0.95F}), scaleTo(0.4F, Vec2{fx, fy * 1.01F}),
                   scaleTo(0.1F, axisScale));
}

} // namespace

void Phase01_View01_Fire::setSprites() {
    place("View01_Fire_iphone5_sky.png", fullScreen());
    place("View01_Fire_iphone5.png", fullScreen(2));
    place("phase01View01_front-flower.png", {.at = {460, 37}, .z = 5});
    // Anchored at the bottom, so that the tree rocks about its foot; the tent below stretches
    // upwards from the ground for the same reason.
    place("phase01View01_tree-03.png", {.at = {993, 386}, .z = 5, .anchor = Anchor::Bottom})
        .run(rock(1.5F, -4));
    place("phase01View01_house.png", {.at = {792, 598}, .z = 5});
    place("phase01View01_tent.png", {.at = {896, 278}, .z = 6, .anchor = Anchor::Bottom}).run(breathe());
    place("phase01View01_tree-02.png", {.at = {130, 360}, .z = 5});
    for (const DesignPoint shrub : shrubs) {
        place("phase01View01_tree-01.png", {.at = shrub, .z = 5});
    }
    // At 3, under the pieces' shadows at 4 and the pieces themselves at 5.
    place("Phase01View01_sand.png", {.at = {501, 255}, .z = 3});
    clouds = addToyClouds(*this, 2, 0.7F);
    Bird_action();
}

void Phase01_View01_Fire::Bird_action() {
    for (const Drifter& bird : flock) {
        addDrifter(*this, birdPicture, bird, 2).run(flap(0.18F));
    }
}

void Phase01_View01_Fire::addCharacters() {
    // Gives the campers their skeletons, which pickUp() and the other steps rely on.
    campers.arrive(*this, {.at = {737, 298}, .z = 10}, {.at = {241, 284}, .z = 10});
    Skeleton& fisherman =
        placeSkeleton("fisherman", 0.38F, {.at = {52, 280}, .scale = mirrored(axisScale), .z = 10});
    // Placed on the fisherman himself, so that the shadow goes where he goes.
    placeOn(fisherman, "phase1_lvl_fishboy_shadow.png", attachedAt({40, 2}, -1));
    fisherman.run(delay(0.1F), startIdling(fisherman, fishermanHabits));
    addSun(*this, {.at = {228, 625}});
}

} // namespace pasture
