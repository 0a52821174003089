// What surrounds the camp fire: the meadow, the sky with its clouds and birds, and those who look on.
#include "game/activities/camp/camp_fire.h"
#include "game/ui/motions.h"

namespace pasture {
namespace {

struct Cloud {
    DesignPoint start;
    float size;
    float crossing;
    float restartX;
    float rest;
};

constexpr std::array<Cloud, 5> cloudCourses{{
    {.start = {248, 658}, .size = 0.7F, .crossing = 50, .restartX = -50, .rest = 0},
    {.start = {420, 708}, .size = 1, .crossing = 20, .restartX = -150, .rest = 5},
    {.start = {844, 691}, .size = 1, .crossing = 20, .restartX = -150, .rest = 2},
    {.start = {-150, 706}, .size = 1, .crossing = 27, .restartX = -150, .rest = 2},
    {.start = {-150, 640}, .size = 0.7F, .crossing = 33, .restartX = -150, .rest = 2},
}};

struct Bird {
    DesignPoint start;
    float restartX;
};

constexpr std::array<Bird, 3> flock{{
    {.start = {257, 646}, .restartX = -507},
    {.start = {227, 666}, .restartX = -477},
    {.start = {225, 622}, .restartX = -475},
}};

constexpr std::array<DesignPoint, 4> shrubs{{{112, 333}, {18, 127}, {979, 273}, {981, 125}}};

constexpr IdleHabits fishermanHabits{
    .idle = "ideal",
    .blink = "ideal with blinks",
    .looks = {"looking top", "looking down with blinks", "looking top with blinks", "fish_find_idle_loop"},
    .IdleFactor = 0.7F,
};

Action breathe() {
    return forever(delay(0.3F), scaleTo(0.4F, Vec2{fx, fy * 0.95F}), scaleTo(0.4F, Vec2{fx, fy * 1.01F}),
                   scaleTo(0.1F, axisScale));
}

} // namespace

void Phase01_View01_Fire::setSprites() {
    place("View01_Fire_iphone5_sky.png", fullScreen());
    place("View01_Fire_iphone5.png", fullScreen(2));
    place("phase01View01_front-flower.png", {.at = {460, 37}, .z = 5});
    place("phase01View01_tree-03.png", {.at = {993, 386}, .z = 5, .anchor = Anchor::Bottom})
        .run(rock(1.5F, -4));
    place("phase01View01_house.png", {.at = {792, 598}, .z = 5});
    place("phase01View01_tent.png", {.at = {896, 278}, .z = 6, .anchor = Anchor::Bottom}).run(breathe());
    place("phase01View01_tree-02.png", {.at = {130, 360}, .z = 5});
    for (const DesignPoint shrub : shrubs) {
        place("phase01View01_tree-01.png", {.at = shrub, .z = 5});
    }
    place("Phase01View01_sand.png", {.at = {501, 255}, .z = 3});
    addClouds();
    Bird_action();
}

void Phase01_View01_Fire::addClouds() {
    for (const Cloud& course : cloudCourses) {
        Sprite& cloud = place("cloud.png", {.at = course.start, .scale = axisScale * course.size, .z = 2});
        cloud.run(forever(moveTo(course.crossing, DesignPoint{1200, course.start.y}), fadeOut(0.1F),
                          moveTo(0.1F, DesignPoint{course.restartX, course.start.y}), fadeIn(0.1F),
                          scaleTo(0, DS * course.size), delay(course.rest)));
        clouds.push_back(&cloud);
    }
}

// A tapped cloud is gone until it comes round again.
void Phase01_View01_Fire::puffClouds(Vec2 point) {
    for (Sprite* cloud : clouds) {
        if (cloud->opacity() == OpacityFlag::Armed && cloud->box().holds(point)) {
            cloud->run(together(scaleBy(0.5F, 2 * DS), fadeTo(0.5F, OpacityFlag::Hidden)));
        }
    }
}

void Phase01_View01_Fire::Bird_action() {
    std::vector<std::string> flapping;
    for (const int frame : {5, 6, 7, 8, 9, 0, 2, 3, 4}) {
        flapping.push_back(numbered("mapBird%02d.png", frame));
    }
    for (const auto& [start, restartX] : flock) {
        Sprite& bird = place("mapBird00.png", {.at = start, .scale = meanScale * 0.6F, .z = 2});
        bird.run(forever(animate(flapping, 0.18F)));
        bird.run(driftAcross(20, DesignPoint{1300, start.y}, DesignPoint{restartX, start.y}));
    }
}

void Phase01_View01_Fire::addCharacters() {
    campers.arrive(*this, {.at = {737, 298}, .z = 10}, {.at = {241, 284}, .z = 10});
    Skeleton& fisherman =
        placeSkeleton("fisherman", 0.38F, {.at = {52, 280}, .scale = mirrored(axisScale), .z = 10});
    placeOn(fisherman, "phase1_lvl_fishboy_shadow.png", attachedAt({40, 2}, -1));
    fisherman.run(delay(0.1F), startIdling(fisherman, fishermanHabits));
    addSun(*this, {.at = {228, 625}});
}

} // namespace pasture
