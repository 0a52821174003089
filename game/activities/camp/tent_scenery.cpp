// The camp site round the tent: sky, sun and clouds, the other tents, and three trees in the wind.
#include "engine/scene/particles.h"
#include "game/activities/camp/tent.h"
#include "game/ui/sky.h"

namespace pasture {
namespace {

// The times rise in steps of five seconds, so no two clouds share one. The first five exits are
// -250 less the starting x: a start at 118 gives -368. Clouds without an entryX take the default
// in Drifter.
constexpr std::array<Drifter, 9> clouds{{
    {.start = {118, 694}, .size = 0.3F, .seconds = 40, .exitX = -368, .entryX = 1418},
    {.start = {287, 706}, .size = 0.8F, .seconds = 45, .exitX = -537, .entryX = 1587},
    {.start = {503, 690}, .size = 0.35F, .seconds = 50, .exitX = -753},
    {.start = {601, 727}, .size = 0.5F, .seconds = 55, .exitX = -851},
    {.start = {633, 670}, .size = 0.35F, .seconds = 60, .exitX = -883},
    {.start = {564, 619}, .size = 0.35F, .seconds = 65, .exitX = -869},
    {.start = {852, 705}, .size = 0.6F, .seconds = 70, .exitX = -796},
    {.start = {995, 689}, .size = 0.3F, .seconds = 75, .exitX = -1245},
    {.start = {942, 600}, .size = 0.45F, .seconds = 80, .exitX = -1192},
}};

// The order chooses the picture: the first place gets tent-01 and the last tent-04.
constexpr std::array<DesignPoint, 4> CampTent{{{121, 334}, {356, 410}, {633, 423}, {928, 366}}};

// One picture of a tree, with its swing. A picture's place in its table gives its number in the
// file name, so reordering a table puts pictures in the wrong places.
struct Bough {
    DesignPoint at;
    Vec2 anchor = Anchor::Centre;
    // Multiplies the scale of the whole tree.
    float size = 1;
    // Waited before every swing, not just the first, so it also lengthens the cycle. In the right
    // tree, pauses of 0.5 and 0.2 give cycles of 3.5 and 3.2 seconds, and the boughs fall out of
    // step.
    float pause = 0;
    // How long it takes to lean; one that takes no time is still.
    float lean = 1.5F;
};

// Its first picture is the trunk.
constexpr std::array<Bough, 5> rightTree{{
    {.at = {1000, 483}, .lean = 0},
    {.at = {969, 591}, .anchor = Anchor::Top, .pause = 0.5F},
    {.at = {971, 584}, .anchor = Anchor::Right, .pause = 0.2F},
    {.at = {962, 585}, .anchor = Anchor::BottomLeft, .pause = 0.5F},
    {.at = {952, 587}, .anchor = Anchor::Left},
}};

// The fifth picture has no lean and stays still, but it must keep its row so that the sixth gets
// the right number.
constexpr std::array<Bough, 6> frontTree{{
    {.at = {228, 489}, .anchor = {1, 0.2F}},
    {.at = {203, 547}, .anchor = {1, 1}},
    {.at = {200, 546}, .anchor = {1, 0.15F}, .pause = 0.2F},
    {.at = {205, 541}, .anchor = {1, 0}, .pause = 0.5F},
    {.at = {212, 555}, .lean = 0},
    {.at = {211, 544}, .anchor = {0, 0.8F}, .pause = 0.5F},
}};

// A short lean gives a gust: the fourth bough goes over in 0.4 seconds and takes 1.5 to come back.
constexpr std::array<Bough, 6> tallTree{{
    {.at = {287, 674}, .anchor = {0.25F, 0.5F}, .lean = 1},
    {.at = {285, 662}, .anchor = {0.6F, 0.8F}, .pause = 0.2F},
    {.at = {253, 745}, .anchor = {0.6F, 0.8F}, .size = 0.8F, .pause = 0.2F},
    {.at = {156, 741}, .anchor = {0.6F, 0.8F}, .size = 0.8F, .lean = 0.4F},
    {.at = {225, 758}, .anchor = {0.25F, 0.5F}, .pause = 0.2F},
    {.at = {163, 733}, .anchor = {0.5F, 0.1F}, .size = 0.8F, .lean = 0.8F},
}};

// Behind the camp's other tents at 3 and the child's tent at 5.
constexpr int treeZ = 2;

void addBoughs(Node& site, const char* pictures, std::span<const Bough> boughs, Vec2 scale) {
    int number = 0;
    for (const Bough& bough : boughs) {
        Sprite& sprite =
            placeOn(site, numbered(pictures, ++number),
                    {.at = bough.at, .scale = scale * bough.size, .z = treeZ, .anchor = bough.anchor});
        if (bough.lean > 0) {
            // The two turns cancel out, -4 and then 4, so the bough ends each cycle at its
            // starting angle however long the loop runs.
            sprite.run(forever(delay(bough.pause), rotateBy(bough.lean, -4), rotateBy(1.5F, 4)));
        }
    }
}

} // namespace

void Phase1_TentVIew::addCampSite() {
    place("phase1_TentView_iphone_bg_sky.png", fullScreen());
    cloud_action();
    place(make<Particles>("SkyParticle.plist"), {.at = {512, 750}});
    place("phase1_TentView_iphone_bg.png", fullScreen());

    int number = 0;
    for (const DesignPoint pitch : CampTent) {
        place(numbered("phase1_TentView_tent-0%d.png", ++number), {.at = pitch, .z = 3});
    }
    // The same tree picture is used twice, here behind the other tents and at z 4 in front of
    // them.
    place("phase1_TentView_tree-01.png", {.at = {966, 110}, .z = 2});
    Tree_animation();
    place("phase1_TentView_tree-01.png", {.at = {961, 271}, .z = 4});
    place("phase1_TentView_front-flower.png", {.at = {634, 41}, .z = 3});
    place("phase1_TentView_house.png", {.at = {786, 598}, .z = 2});
}

void Phase1_TentVIew::cloud_action() {
    for (const Drifter& cloud : clouds) {
        addDrifter(*this, "cloud.png", cloud);
    }
    // The negative x scale mirrors the sun.
    addSun(*this, {.at = {416, 596}, .scale = {-fx, DS}});
}

void Phase1_TentVIew::Tree_animation() {
    // The right tree has its trunk in its table. The other two have theirs placed separately,
    // before their boughs.
    addBoughs(*this, "ph3_tentview_tree0%d.png", rightTree, axisScale);
    place("ph1_tentview_front_tree.png", {.at = {173, 475}, .scale = meanScale, .z = treeZ});
    addBoughs(*this, "ph1_tent_tree_leaf_0%d.png", frontTree, meanScale);
    place("phase1_TentView_tree-03.png", {.at = {121, 539}, .scale = meanScale, .z = treeZ});
    addBoughs(*this, "ph1-tent_tree3_leaf_0%d.png", tallTree, meanScale);
}

} // namespace pasture
