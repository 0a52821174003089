// The clouds' rows across the sky, and the birds' wings.
#include "game/ui/sky.h"

#include "game/ui/motions.h"

namespace pasture {
namespace {

// The row is level: `start` gives the first position and also the height for good, while `exitX`
// and `entryX` are x values alone. The first cloud leaves (292, 713), goes left to x -492 and
// comes in again at x 1492, still at height 713.
struct Cloud {
    int picture = 0;
    DesignPoint start;
    float exitX = 0;
    float seconds = 0;
    float entryX = 0;
};

constexpr auto CloudSet = std::to_array<Cloud>({
    {.picture = 1, .start = {292, 713}, .exitX = -492, .seconds = 55, .entryX = 1492},
    {.picture = 1, .start = {197, 582}, .exitX = -397, .seconds = 65, .entryX = 1397},
    {.picture = 1, .start = {800, 713}, .exitX = -1000, .seconds = 60, .entryX = 2000},
    {.picture = 2, .start = {66, 721}, .exitX = -266, .seconds = 45, .entryX = 1266},
    {.picture = 2, .start = {426, 592}, .exitX = -626, .seconds = 55, .entryX = 1626},
    {.picture = 2, .start = {571, 726}, .exitX = -771, .seconds = 50, .entryX = 1771},
    {.picture = 2, .start = {705, 591}, .exitX = -905, .seconds = 65, .entryX = 1905},
    {.picture = 2, .start = {935, 591}, .exitX = -1135, .seconds = 60, .entryX = 2000},
    {.picture = 3, .start = {46, 553}, .exitX = -246, .seconds = 70, .entryX = 1246},
    {.picture = 3, .start = {137, 685}, .exitX = -337, .seconds = 75, .entryX = 1337},
    {.picture = 3, .start = {354, 556}, .exitX = -554, .seconds = 80, .entryX = 1554},
    {.picture = 3, .start = {442, 686}, .exitX = -642, .seconds = 75, .entryX = 1642},
    {.picture = 3, .start = {642, 688}, .exitX = -842, .seconds = 60, .entryX = 1842},
    {.picture = 3, .start = {860, 553}, .exitX = -1060, .seconds = 55, .entryX = 2060},
    {.picture = 3, .start = {948, 687}, .exitX = -1135, .seconds = 45, .entryX = 2000},
});

void Cloud_RunAction(Sprite& sprite, const Cloud& cloud) {
    const float y = cloud.start.y;
    sprite.run(driftAcross(cloud.seconds, DesignPoint{cloud.exitX, y}, DesignPoint{cloud.entryX, y}));
}

// `seconds` is the time for every crossing, the shorter first one included, so the speed differs
// between rounds. The second cloud first covers 420 to 1200, 780 units in 20 seconds, and later
// -150 to 1200, 1350 units in the same time.
struct ToyCloud {
    DesignPoint start;
    float entryX;
    float seconds;
    float rest;
    bool small = false;
};

// Each `entryX` below has to stay to the left of this, or that cloud would drift the other way.
constexpr float toyCloudExitX = 1200;
constexpr std::array<ToyCloud, 5> toyClouds{{
    {.start = {248, 658}, .entryX = -50, .seconds = 50, .rest = 0, .small = true},
    {.start = {420, 708}, .entryX = -150, .seconds = 20, .rest = 5},
    {.start = {844, 691}, .entryX = -150, .seconds = 20, .rest = 2},
    {.start = {-150, 706}, .entryX = -150, .seconds = 27, .rest = 2},
    {.start = {-150, 640}, .entryX = -150, .seconds = 33, .rest = 2, .small = true},
}};

} // namespace

Sprite& addDrifter(Node& sky, std::string_view file, const Drifter& drifter, int z) {
    const float y = drifter.start.y;
    Sprite& sprite = placeOn(sky, file, {.at = drifter.start, .scale = meanScale * drifter.size, .z = z});
    sprite.run(driftAcross(drifter.seconds, DesignPoint{drifter.exitX, y}, DesignPoint{drifter.entryX, y}));
    return sprite;
}

// The order of `wingBeat` is the order of the pictures, and 5 becomes "mapBird05.png". The names
// are built here, so the span need not outlive the call.
Action flap(float secondsPerFrame, std::span<const int> wingBeat) {
    std::vector<std::string> pictures;
    for (const int frame : wingBeat) {
        pictures.push_back(numbered("mapBird%02d.png", frame));
    }
    return forever(animate(std::move(pictures), secondsPerFrame));
}

void Cloud_Animation(Node& sky) {
    for (const Cloud& cloud : CloudSet) {
        Sprite& sprite = placeOn(sky, numbered("Ryms_2_cloud%02d.png", cloud.picture), {.at = cloud.start});
        Cloud_RunAction(sprite, cloud);
    }
}

std::vector<Sprite*> addToyClouds(Node& sky, int z, std::optional<float> smallScale) {
    std::vector<Sprite*> clouds;
    for (const ToyCloud& drift : toyClouds) {
        const float size = drift.small ? smallScale.value_or(1) : 1;
        // With a `smallScale` of 0.5, a small cloud starts at axisScale * 0.5 and returns at
        // meanScale * 0.5. Without one, the size is 1 for both kinds and they return at the scale
        // they started with.
        const Vec2 scaleOnReturn = smallScale ? meanScale * size : axisScale;
        Sprite& cloud = placeOn(sky, "cloud.png", {.at = drift.start, .scale = axisScale * size, .z = z});
        // The fade-out comes before the quick move back, which would otherwise show as a dash
        // across the sky. The scale is set anew in each round, which also undoes the growth from
        // `puffClouds`.
        cloud.run(forever(moveTo(drift.seconds, DesignPoint{toyCloudExitX, drift.start.y}), fadeOut(0.1F),
                          moveTo(0.1F, DesignPoint{drift.entryX, drift.start.y}), fadeIn(0.1F),
                          scaleTo(0, scaleOnReturn), delay(drift.rest)));
        clouds.push_back(&cloud);
    }
    return clouds;
}

void puffClouds(std::span<Sprite* const> clouds, Vec2 point) {
    for (Sprite* cloud : clouds) {
        // The loop does not stop at the first hit, so clouds that overlap can burst together. The
        // drift is left running, and its next fade-in brings the cloud back.
        if (isArmedAt(*cloud, point)) {
            cloud->run(together(fadeTo(0.5F, OpacityFlag::Hidden), scaleBy(0.5F, 2 * DS)));
        }
    }
}

} // namespace pasture
