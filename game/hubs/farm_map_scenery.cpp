// The farm map's landscape: sky, birds, lake, camp and the grain that waves in the wind.
#include "engine/scene/particles.h"
#include "game/app/globals.h"
#include "game/hubs/farm_map.h"
#include "game/ui/motions.h"
#include "game/ui/sky.h"

namespace pasture {
namespace {

// Builds the map's scenery and gives its moving parts endless actions, so that they need no
// further care. setSprites calls the rest and stores the clouds, the rhymes tree, the tent and the
// fire, which taps look for later. Depth comes from z: birds at 1 fly behind the landscape at 2,
// the lake and camp lie at 5 and 6, and the grain at 14 is in front of them. Only the grain needs
// a repeating timer, which sends a new wave through both rows every 3 seconds.
struct Bird {
    DesignPoint start;
    // The birds flap out of step.
    std::vector<int> frames;
    // Eight frames at 0.2 make a wingbeat of 1.6 seconds, nine at 0.25 one of 2.25, so the birds
    // do not fall into step.
    float secondsPerFrame;
};

constexpr Placement lakeside(DesignPoint at, Vec2 anchor = Anchor::Centre) {
    return {.at = at, .scale = meanScale, .z = 5, .anchor = anchor};
}

// Both moves are relative and cancel out, so a leaf ends each 5-second round where it began. It
// drifts out in 3 seconds and comes back faster, in 2.
Action bob(float distance) {
    return forever(moveBy(3, DesignPoint{-distance, 0}), moveBy(2, DesignPoint{distance, 0}));
}

// The wave runs from left to right in three groups.
float gustDelay(std::size_t stalk) {
    // Stalks 0 to 9 bend at once, 10 to 19 after 0.15 seconds and the rest after 0.35. In a row of
    // 25 the last group has 5.
    if (stalk < 10) {
        return 0;
    }
    return stalk < 20 ? 0.15F : 0.35F;
}

} // namespace

void Phase01_Mainview::setSprites() {
    place("Phase01_Main_iphone5_sky.png", fullScreen());
    place(make<Particles>("SkyParticle.plist"), {.at = {512, 750}});
    place("Phase01_Main_iphone5.png", fullScreen(2));
    clouds = addToyClouds(*this, 1);
    addBirds();
    addLake();

    rhymesTree = &place("Phase01M_rymes-tree.png", {.at = {227, 561}, .z = 6});
    place(make<Particles>("music1.plist"), {.at = {267, 597}, .z = 9});
    place(make<Particles>("music2.plist"), {.at = {267, 597}, .z = 9});

    addCamp();
    addGrain();
}

void Phase01_Mainview::addBirds() {
    const std::array<Bird, 3> birds{{
        {.start = {-50, 684}, .frames = {2, 3, 4, 5, 6, 7, 8, 9}, .secondsPerFrame = 0.2F},
        {.start = {-150, 702}, .frames = {5, 6, 7, 8, 9, 0, 2, 3, 4}, .secondsPerFrame = 0.25F},
        {.start = {-80, 638}, .frames = {7, 8, 9, 0, 2, 3, 4, 5, 6}, .secondsPerFrame = 0.2F},
    }};
    for (const Bird& bird : birds) {
        Sprite& sprite = place(birdPicture, {.at = bird.start, .scale = axisScale * 0.7F, .z = 1});
        // The two actions run side by side: one changes the picture, the other the position.
        sprite.run(flap(bird.secondsPerFrame, bird.frames));
        sprite.run(driftAcross(12, bird.start + DesignPoint{1200, 0}, bird.start));
    }
}

void Phase01_Mainview::addLake() {
    // A sprite turns about its anchor, so plants that rock are anchored low. About their centre,
    // their feet would swing as well.
    constexpr Vec2 nearFoot{0.5F, 0.2F};
    place("ph1_lvl_tree.png", lakeside({592, 543}));
    place("ph1_lvl_tree_leaf_01.png", lakeside({548, 562}));
    place("ph1_lvl_tree_leaf_02.png", lakeside({621, 565}));
    place("ph1_lvl_tree_leaf_03.png", lakeside({585, 578}, nearFoot)).run(rock(1.2F, -4));
    place("ph1_lvl_water_green-boder.png", lakeside({588, 440}));
    place("ph1_lvl_ph1_lvl_water.png", lakeside({588, 440}));
    place("ph1_lvl_stone_back_tree.png", lakeside({577, 485}, nearFoot)).run(rock(1, -4));
    place("ph1_lvl_stone.png", lakeside({578, 498}));
    place("ph1_lvl_sidet_tree.png", lakeside({803, 634}));

    place("Phase01M_lack_water-leaf.png", {.at = {496, 464}, .z = 6}).run(bob(9));
    place("Phase01M_lack_water-leaf.png", {.at = {564, 422}, .z = 6}).run(bob(7));
    place("Phase01M_lack_tree.png", {.at = {589, 381}, .z = 6});
    place("Phase01M_lack_tree03.png", {.at = {440, 511}, .z = 6});
    place("Phase01M_lack_tree01.png", {.at = {1010, 533}, .z = 6, .anchor = Anchor::Bottom})
        .run(rock(1.5F, -4));
    place("Phase01M_white-reling.png", {.at = {516, 356}, .z = 6});
}

void Phase01_Mainview::addCamp() {
    tent = &place("Phase01M_tent.png", {.at = {927, 519}, .z = 6, .anchor = Anchor::Bottom});
    place("Phase01M_lack_tree02.png", {.at = {801, 458}, .z = 6});
    // Placed before the early return because touchBegan tests this sprite whether or not a fire
    // was lit.
    unlitFire = &place("Phase01M_before-fire.png", {.at = {921, 411}, .z = 5});
    if (!isPlayFireView) {
        return;
    }
    // The fire that the child once lit greets them for a moment. The hidden wood can be tapped all the while.
    unlitFire->setVisible(false);
    Sprite& litFire = place("Phase01M_after-fire.png", {.at = {917, 422}, .z = 5});
    Sprite& fireFlames = place("fire-ani-01.png", {.at = {912, 459}, .z = 5});
    fireFlames.run(forever(animate(frames("fire-ani-%02d.png", 1, 3), 0.2F)));
    // The lambda runs long after addCamp has returned. litFire and fireFlames are references to
    // nodes in the scene, not to locals, so they hold for as long as those nodes live.
    const auto fireBurnOff = [this, &litFire, &fireFlames] {
        fireFlames.stopAllActions();
        fireFlames.setVisible(false);
        litFire.setVisible(false);
        unlitFire->setVisible(true);
    };
    // Three pictures at 0.2 seconds make a round of 0.6, so the flames are seen for five rounds.
    after(3, fireBurnOff);
}

void Phase01_Mainview::addGrain() {
    const auto sow = [this](std::vector<Sprite*>& row, DesignPoint first, int stalks) {
        for (int i = 0; i < stalks; ++i) {
            // Stalks stand 50 apart. The first row runs from -75 to 1125 and the second from -90
            // to 1160, so their feet do not line up.
            const DesignPoint foot = first + DesignPoint{50 * static_cast<float>(i), 0};
            row.push_back(&place("Phase01M_grain-tree.png", {.at = foot, .z = 14, .anchor = Anchor::Bottom}));
        }
    };
    sow(grainFront, {-75, 170}, 25);
    sow(grainBack, {-90, 145}, 26);
    // A wave lasts at most 0.35 + 0.5 + 1 = 1.85 seconds. The interval has to stay above that, or
    // a stalk would get a new bend before the last one had ended.
    schedule(&Phase01_Mainview::grainWaves, {.interval = 3});
}

void Phase01_Mainview::grainWaves() {
    // Each stalk turns by 5 degrees and back by the same amount, so it is upright again for the
    // next wave, however many have passed.
    for (const std::vector<Sprite*>* row : {&grainFront, &grainBack}) {
        for (std::size_t i = 0; i < row->size(); ++i) {
            (*row)[i]->run(delay(gustDelay(i)), rotateBy(0.5F, 5), elasticOut(rotateBy(1, -5), 5));
        }
    }
}

} // namespace pasture
