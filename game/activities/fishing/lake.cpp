// Lays out the lake from back to front and sets it moving.
#include "game/activities/fishing/lake.h"

#include "engine/scene/particles.h"
#include "game/app/scene_layer.h"
#include "game/ui/motions.h"

#include <array>

namespace pasture {
namespace {

struct Drifter {
    float scale;
    DesignPoint at;
    float exitX;
    float seconds;
    float entryX = 1300;
};

constexpr auto birds = std::to_array<Drifter>({
    {.scale = 0.6F, .at = {130, 707}, .exitX = 1300, .seconds = 20, .entryX = -380},
    {.scale = 0.6F, .at = {89, 724}, .exitX = 1300, .seconds = 20, .entryX = -339},
    {.scale = 0.6F, .at = {95, 696}, .exitX = 1300, .seconds = 20, .entryX = -345},
});
constexpr std::array<int, 9> wingBeat{5, 6, 7, 8, 9, 0, 2, 3, 4};

constexpr auto clouds = std::to_array<Drifter>({
    {.scale = 0.75F, .at = {258, 729}, .exitX = -250, .seconds = 20},
    {.scale = 0.2F, .at = {84, 705}, .exitX = -200, .seconds = 25},
    {.scale = 0.35F, .at = {430, 697}, .exitX = -230, .seconds = 30},
    {.scale = 0.5F, .at = {548, 741}, .exitX = -210, .seconds = 28},
    {.scale = 0.35F, .at = {636, 674}, .exitX = -200, .seconds = 33},
    {.scale = 0.75F, .at = {824, 719}, .exitX = -250, .seconds = 40},
    {.scale = 0.28F, .at = {992, 687}, .exitX = -200, .seconds = 28},
});

struct Piece {
    const char* file;
    DesignPoint at;
};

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

struct TreePart {
    const char* file;
    DesignPoint at;
    Vec2 anchor = Anchor::Centre;
    // Only a part that has one sways.
    std::optional<float> swayPause;
};

constexpr auto tree = std::to_array<TreePart>({
    {.file = "ph1_fishview_Tree01.png", .at = {38, 693}},
    {.file = "ph1_fishview_Tree02.png", .at = {67, 721}, .anchor = {1, 0}, .swayPause = 0.5F},
    {.file = "ph1_fishview_Tree03.png", .at = {33, 688}},
    {.file = "ph1_fishview_Tree04.png", .at = {60, 731}, .anchor = {1, 1}, .swayPause = 0.2F},
    {.file = "ph1_fishview_Tree05.png", .at = {59, 711}, .anchor = {1, 0}, .swayPause = 0},
});

Sprite& addDrifter(Node& layer, const char* file, const Drifter& drifter) {
    Sprite& sprite = placeOn(layer, file, {.at = drifter.at, .scale = meanScale * drifter.scale});
    const float y = drifter.at.y;
    sprite.run(driftAcross(drifter.seconds, DesignPoint{drifter.exitX, y}, DesignPoint{drifter.entryX, y}));
    return sprite;
}

void Cloud_action(Node& layer) {
    std::vector<std::string> wingFrames;
    wingFrames.reserve(wingBeat.size());
    for (const int frame : wingBeat) {
        wingFrames.push_back(numbered("mapBird%02d.png", frame));
    }
    for (const Drifter& bird : birds) {
        addDrifter(layer, "mapBird00.png", bird).run(forever(animate(wingFrames, 0.25F)));
    }
    for (const Drifter& cloud : clouds) {
        addDrifter(layer, "cloud.png", cloud);
    }
}

} // namespace

void addLake(Node& layer) {
    placeOn(layer, "phase4view1_iphonesky.png", fullScreen());
    placeOn(layer, make<Particles>("SkyParticle.plist"), {.at = {512, 750}, .scale = unscaled});
    Cloud_action(layer);
    placeOn(layer, "phase4view1_iphonebg.png", fullScreen());
    placeOn(layer, "phase4view1_iphonewater.png", fullScreen());
    placeOn(layer, "water-ani-1.png", {.at = {512, 465}, .scale = unscaled})
        .run(forever(animate(frames("water-ani-%d.png", 1, 11), 0.1F)));
    for (const Piece& piece : lakeBed) {
        placeOn(layer, piece.file, {.at = piece.at});
    }
    for (const TreePart& part : tree) {
        Sprite& sprite =
            placeOn(layer, part.file, {.at = part.at, .scale = meanScale, .anchor = part.anchor});
        if (part.swayPause) {
            sprite.run(forever(delay(*part.swayPause), rotateBy(1.5F, -4), rotateBy(1.5F, 4)));
        }
    }
}

} // namespace pasture
