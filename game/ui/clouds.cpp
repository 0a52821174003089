// Where each cloud starts, and its row across the sky.
#include "game/ui/clouds.h"

#include "game/app/scene_layer.h"
#include "game/ui/motions.h"

namespace pasture {
namespace {

// Adds one sprite to the sky for each row of the table and starts its drift at once. A cloud keeps
// the height of its start, because both its exit and its entry point borrow that y, so the rows
// give only x values for them. Nothing is kept here afterwards; the sprites live on as children of
// the sky.
struct Cloud {
    int picture = 0;
    DesignPoint start;
    float exitX = 0;
    float seconds = 0;
    float entryX = 0;
};

// `exitX` is the start x plus 200, negated, and `entryX` is the start x plus 1200: a start at 292
// gives -492 and 1492. Two rows depart from this: the cloud at 935 enters at 2000, and the one at
// 948 uses -1135 and 2000.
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

} // namespace

void Cloud_RunAction(Node& sky) {
    for (const Cloud& cloud : CloudSet) {
        const DesignPoint exit{cloud.exitX, cloud.start.y};
        const DesignPoint entry{cloud.entryX, cloud.start.y};
        placeOn(sky, numbered("Ryms_2_cloud%02d.png", cloud.picture), {.at = cloud.start})
            .run(driftAcross(cloud.seconds, exit, entry));
    }
}

} // namespace pasture
