// Phases 7 and 19 of the sing-along: the farmer drives out through a scrolling landscape, and home again.
#include "engine/scene/particles.h"
#include "game/rhyme/sing_along.h"
#include "game/rhyme/stagecraft.h"

namespace pasture {

using namespace rhyme;

namespace {

// Stages two tractor rides from one recipe. Each phase hands a constant table of this kind to
// `buildDrive`, which stacks a still sky, four sliding layers and the tractor; the order of its
// calls settles what covers what. All the sliding layers and the tractor take `seconds` for their
// move, but each layer covers a different distance, the nearer the further, and this gives the
// landscape its depth. The spans only view the arrays of props, so those arrays must keep static
// storage.
struct Drive {
    float seconds = 0;
    bool isHomeward = false;
    DesignPoint tractorStart;
    DesignPoint tractorEnd;
    std::span<const Prop> far;
    std::span<const Prop> middle;
    std::span<const Prop> near;
    DesignPoint crowPerch;
    float crowLeavesAfter = 0;
};

constexpr auto outwardFar = std::to_array<Prop>({
    {.file = "rhyme7_tree-05.png", .at = {55, 447}, .scale = meanScale * 0.6F},
    {.file = "rhyme7_tree-10.png", .at = {127, 483}, .scale = meanScale * 0.8F},
    {.file = "rhyme7_tree-01.png", .at = {735, 497}, .scale = meanScale * 0.7F},
    {.file = "rhyme7_tree-10.png", .at = {1304, 479}},
    {.file = "rhyme7_tree-03.png", .at = {1373, 496}},
    {.file = "rhyme7_tree-02.png", .at = {1470, 506}},
    {.file = "rhyme7_bgobject3.png", .at = {337, 463}},
    {.file = "rhyme7_bgobject6.png", .at = {1032, 475}},
    {.file = "rhyme7_bgobject2.png", .at = {1654, 482}, .scale = mirrored(meanScale * 0.6F)},
    {.file = "rhyme7_bgobject1.png", .at = {1750, 476}},
});
constexpr auto outwardMiddle = std::to_array<Prop>({
    {.file = "rhyme7_tree-08.png", .at = {408, 306}, .scale = axisScale},
    {.file = "rhyme7_tree-07.png", .at = {781, 300}, .scale = axisScale},
    {.file = "rhyme7_tree-06.png", .at = {1274, 256}, .scale = axisScale},
    {.file = "rhyme7_tree-05.png", .at = {1902, 299}, .scale = axisScale},
    {.file = "rhyme7_bgobject5.png", .at = {1465, 263}, .scale = axisScale},
});
constexpr auto outwardNear = std::to_array<Prop>({
    {.file = "rhyme7_tree-05.png", .at = {56, 253}, .scale = axisScale},
    {.file = "rhyme7_tree-09.png", .at = {30, 147}, .scale = axisScale},
    {.file = "rhyme7_bgobject4.png", .at = {1326, 102}, .scale = axisScale},
});
// The tractor covers 1040 design units to the right, plus the shift to its end, while the far
// layer slides 824 to the left. The crow leaves at 6 s and flies for 3 s, so it arrives at 9 s,
// just before the drive ends at 9.3 s.
constexpr Drive outward{.seconds = 9.3F,
                        .tractorStart = {-266, 257},
                        .tractorEnd = {774, 259},
                        .far = outwardFar,
                        .middle = outwardMiddle,
                        .near = outwardNear,
                        .crowPerch = {1443, 359},
                        .crowLeavesAfter = 6};

constexpr auto homewardFar = std::to_array<Prop>({
    {.file = "rhyme7_tree-05.png", .at = {1808, 426}, .scale = meanScale * 0.8F},
    {.file = "rhyme7_tree-04.png", .at = {1703, 485}},
    {.file = "rhyme7_tree-01.png", .at = {480, 497}},
    {.file = "rhyme7_tree-10.png", .at = {982, 473}},
    {.file = "rhyme7_tree-03.png", .at = {1047, 495}},
    {.file = "rhyme7_tree-02.png", .at = {1140, 500}},
    {.file = "rhyme7_bgobject1.png", .at = {1428, 471}},
    {.file = "rhyme7_bgobject6.png", .at = {764, 477}},
    {.file = "rhyme7_bgobject2.png", .at = {1336, 480}, .scale = mirrored(meanScale * 0.6F)},
});
constexpr auto homewardMiddle = std::to_array<Prop>({
    {.file = "rhyme7_tree-08.png", .at = {408, 306}, .scale = axisScale},
    {.file = "rhyme7_tree-07.png", .at = {781, 300}, .scale = axisScale},
    {.file = "rhyme7_tree-06.png", .at = {1174, 256}, .scale = axisScale},
    {.file = "rhyme7_tree-05.png", .at = {1902, 299}, .scale = axisScale},
    {.file = "rhyme7_bgobject5.png", .at = {1365, 263}, .scale = axisScale},
});
constexpr std::array homewardNear{Prop{.file = "rhyme7_bgobject4.png", .at = {1805, 83}, .scale = axisScale}};
// Slower than the way out: 892 units in 12 s, about 74 a second, against about 112. The crow's
// flight is over after 4 + 3 = 7 s. Its end point is fixed in `phase7_CrowFly`, so a different
// perch changes its speed, not its goal.
constexpr Drive homeward{.seconds = 12,
                         .isHomeward = true,
                         .tractorStart = {1166, 259},
                         .tractorEnd = {274, 259},
                         .far = homewardFar,
                         .middle = homewardMiddle,
                         .near = homewardNear,
                         .crowPerch = {1343, 359},
                         .crowLeavesAfter = 4};

// A strip of landscape, two windows wide.
struct Strip {
    // Fills the number in the file name `rhyme7_iphoneBG%d.png`.
    int picture = 0;
    Vec2 middle;
};
// One window width is half a strip, so a strip centred here starts at the left edge of its layer,
// x = 0.
constexpr float stripX = windowSize.width;
constexpr Strip skyStrip{.picture = 7, .middle = {stripX, 160}};
constexpr Strip peaks{.picture = 5, .middle = {stripX, 100}};
constexpr Strip hills{.picture = 6, .middle = {stripX, 100}};
constexpr Strip fieldsAndRoad{.picture = 2, .middle = {stripX, 180}};
constexpr Strip verge{.picture = 3, .middle = {stripX, 60}};
constexpr Strip meadow{.picture = 4, .middle = {stripX, 50}};
constexpr Strip flowers{.picture = 1, .middle = {stripX, 20}};
// Continues `flowers` without a gap: that strip covers 0 to 2 window widths, this one 2 to 4. The
// layer that holds them slides 2350 units, more than twice as far as any other, and so needs the
// extra length.
constexpr Strip moreFlowers{.picture = 1, .middle = {3 * stripX, 0}};

// Strips overlap, and a later one is drawn over an earlier one, so the list runs from back to
// front.
void addStrips(Node& layer, std::initializer_list<Strip> strips) {
    for (const Strip& strip : strips) {
        placeOn(layer, numbered("rhyme7_iphoneBG%d.png", strip.picture), attachedAt(strip.middle));
    }
}

// The way out scrolls a layer to `farthestX`, which is where the way home begins.
Layer& addScrollingLayer(Node& root, const Drive& drive, float farthestX) {
    // The way home stops at -340, not where the way out began. The far layer, for example, slides
    // back 824 - 340 = 484 units.
    constexpr DesignPoint home{-340, 0};
    const DesignPoint farthest{farthestX, 0};
    Layer& layer = root.add(make<Layer>());
    if (drive.isHomeward) {
        layer.setPosition(farthest);
    }
    // The move starts from wherever the layer is, so a homeward layer must already have been put
    // at `farthest`.
    layer.run(moveTo(drive.seconds, drive.isHomeward ? home : farthest));
    return layer;
}

void phase7_idealanimation(Skeleton& tractor) {
    // Static, because the repeating action below still uses it long after this function has
    // returned.
    static constexpr Routine chug{.once = {"driving", "driving", "driving_EB", "driving", "driving"}};
    // The routine starts again every 5.2 s: at 0 and 5.2 s on the way out, and also at 10.4 s on
    // the way home. It does not stop when the tractor arrives.
    tractor.run(forever(call([&tractor] { perform(tractor, chug); }), delay(5.2F)));
}

void addTractor(Node& layer, const Drive& drive) {
    Skeleton& tractor = addActor(layer, {.skeleton = "red tractor farmer",
                                         .loadScale = 0.3F,
                                         .at = drive.tractorStart,
                                         .scale = drive.isHomeward ? turned : meanScale});
    // The smoke is a child of the tractor, so it travels along, and its point is measured in the
    // tractor's own space.
    placeOn(tractor, make<Particles>("SilencerSmoke.plist"), attachedAt({80, 324}, 1));
    tractor.run(moveTo(drive.seconds, drive.tractorEnd + towardsRightEdge));
    phase7_idealanimation(tractor);
}

// Wing beat and flight are two separate actions that run side by side; in one sequence the endless
// beat would never let the flight begin. The goal is in the space of the middle layer, which is
// still sliding. On the way out the crow makes 800 / 3, about 267 units a second, to the right,
// less the layer's 99 or so to the left.
void phase7_CrowFly(Sprite& crow) {
    crow.run(forever(animate(frames("rhyme7_crow-0%d.png", 2, 3), 0.2F)));
    crow.run(moveTo(3, DesignPoint{2243, 359}));
}

void addCrow(Node& layer, const Drive& drive) {
    Sprite& crow = placeOn(layer, "rhyme7_crow-01.png", {.at = drive.crowPerch});
    crow.after(drive.crowLeavesAfter, [&crow] { phase7_CrowFly(crow); });
}

void buildDrive(Node& root, const Drive& drive) {
    Layer& sky = root.add(make<Layer>());
    addStrips(sky, {skyStrip});
    addDistantClouds(sky);

    Layer& far = addScrollingLayer(root, drive, -824);
    addStrips(far, {peaks, hills, fieldsAndRoad});
    addProps(far, drive.far);

    // Added to the root, not to a layer, so no scrolling carries it along. Its place in the order
    // puts it in front of the far layer and behind the verge, the meadow and the flowers.
    addTractor(root, drive);

    Layer& middle = addScrollingLayer(root, drive, -924);
    addStrips(middle, {verge});
    addProps(middle, drive.middle);
    addCrow(middle, drive);

    Layer& near = addScrollingLayer(root, drive, -1024);
    addStrips(near, {meadow});
    addProps(near, drive.near);

    Layer& road = addScrollingLayer(root, drive, -2350);
    addStrips(road, {flowers, moreFlowers});
}

} // namespace

void Ryms_P2::Phase_7() {
    buildDrive(addPhaseLayer(), outward);
}

void Ryms_P2::Phase_19() {
    buildDrive(addPhaseLayer(), homeward);
}

} // namespace pasture
