// Lays out the lake from back to front and sets it moving.
#include "game/activities/fishing/lake.h"

#include "engine/scene/particles.h"
#include "game/app/scene_layer.h"
#include "game/ui/sky.h"

#include <array>

namespace pasture {
namespace {

// Tables give the place and movement of each piece, and addLake() walks through them once to build
// the scene. The pieces are given no depth, so the order in which they are added decides what
// covers what. Whatever moves does so by endless actions started here, so the caller has nothing
// to update or keep. The birds leave on the right at 1300 and the clouds on the left, both beyond
// the visible width.
constexpr auto birds = std::to_array<Drifter>({
    {.start = {130, 707}, .size = 0.6F, .seconds = 20, .exitX = 1300, .entryX = -380},
    {.start = {89, 724}, .size = 0.6F, .seconds = 20, .exitX = 1300, .entryX = -339},
    {.start = {95, 696}, .size = 0.6F, .seconds = 20, .exitX = 1300, .entryX = -345},
});

// The times run from 20 to 40 seconds, so the clouds do not move as one block, whereas the three
// birds share one time. No entryX is given here, which leaves Drifter's default in force.
constexpr auto clouds = std::to_array<Drifter>({
    {.start = {258, 729}, .size = 0.75F, .seconds = 20, .exitX = -250},
    {.start = {84, 705}, .size = 0.2F, .seconds = 25, .exitX = -200},
    {.start = {430, 697}, .size = 0.35F, .seconds = 30, .exitX = -230},
    {.start = {548, 741}, .size = 0.5F, .seconds = 28, .exitX = -210},
    {.start = {636, 674}, .size = 0.35F, .seconds = 33, .exitX = -200},
    {.start = {824, 719}, .size = 0.75F, .seconds = 40, .exitX = -250},
    {.start = {992, 687}, .size = 0.28F, .seconds = 28, .exitX = -200},
});

struct Piece {
    const char* file;
    DesignPoint at;
};

// Later entries are drawn over earlier ones, so the mountain at the end lies in front of any plant
// that it overlaps.
constexpr auto lakeBed = std::to_array<Piece>({
    {"phase4view1_water-tree-01.png", {492, 8}},
    {"phase4view1_water-tree-02.png", {399, 17}},
    {"phase4view1_water-tree-03.png", {125, 2}},
    {"phase4view1_water-tree-04.png", {748, -3}},
    {"phase4view1_water-tree-05.png", {1019, 2}},
    {"phase4view1_water-tree-06.png", {880, 5}},
    {"phase4view1_water-tree-07.png", {433, 3}},
    {"phase4view1_water-tree-08.png", {232, 39}},
    {"phase4view1_water-tree-09.png", {11, 200}},
    {"phase4view1_water-tree-03.png", {332, 3}},
    {"phase4view1_fish.png", {564, 48}},
    {"phase4view1_water-tree-03.png", {574, 2}},
    {"right-mountain.png", {1018, 307}},
});

// The anchor is also the point about which a swaying part turns, for instance its lower right
// corner with {1, 0}.
struct TreePart {
    const char* file;
    DesignPoint at;
    Vec2 anchor = Anchor::Centre;
    // Only a part that has one sways.
    std::optional<float> swayPause;
};

// Leaving out swayPause keeps a part still, while a pause of 0 makes it sway without a rest. The
// rounds last 3.5, 3.2 and 3 seconds, so the moving parts keep falling out of step.
constexpr auto tree = std::to_array<TreePart>({
    {.file = "ph1_fishview_Tree01.png", .at = {38, 693}},
    {.file = "ph1_fishview_Tree02.png", .at = {67, 721}, .anchor = {1, 0}, .swayPause = 0.5F},
    {.file = "ph1_fishview_Tree03.png", .at = {33, 688}},
    {.file = "ph1_fishview_Tree04.png", .at = {60, 731}, .anchor = {1, 1}, .swayPause = 0.2F},
    {.file = "ph1_fishview_Tree05.png", .at = {59, 711}, .anchor = {1, 0}, .swayPause = 0},
});

void Cloud_action(Node& layer) {
    for (const Drifter& bird : birds) {
        addDrifter(layer, birdPicture, bird).run(flap(0.25F));
    }
    for (const Drifter& cloud : clouds) {
        addDrifter(layer, "cloud.png", cloud);
    }
}

} // namespace

void addLake(Node& layer) {
    placeOn(layer, "phase4view1_iphonesky.png", fullScreen());
    placeOn(layer, make<Particles>("SkyParticle.plist"), {.at = {512, 750}, .scale = unscaled});
    // Has to come before the background picture, which would otherwise lie behind the birds and
    // clouds.
    Cloud_action(layer);
    placeOn(layer, "phase4view1_iphonebg.png", fullScreen());
    placeOn(layer, "phase4view1_iphonewater.png", fullScreen());
    // Eleven frames of 0.1 seconds make a ripple that repeats every 1.1 seconds.
    placeOn(layer, "water-ani-1.png", {.at = {512, 465}, .scale = unscaled})
        .run(forever(animate(frames("water-ani-%d.png", 1, 11), 0.1F)));
    for (const Piece& piece : lakeBed) {
        placeOn(layer, piece.file, {.at = piece.at});
    }
    for (const TreePart& part : tree) {
        Sprite& sprite =
            placeOn(layer, part.file, {.at = part.at, .scale = meanScale, .anchor = part.anchor});
        // Tests whether a pause was given and not whether it is above zero. The two turns of -4
        // and 4 degrees cancel out, so the part does not creep round over time.
        if (part.swayPause) {
            sprite.run(forever(delay(*part.swayPause), rotateBy(1.5F, -4), rotateBy(1.5F, 4)));
        }
    }
}

} // namespace pasture
