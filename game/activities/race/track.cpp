// Builds the segments of the race track and remembers where their obstacles lie.
#include "game/activities/race/track.h"

#include "game/ui/motions.h"

#include <algorithm>

namespace pasture {
namespace {

// Segment 1 begins at x 0, so segment n begins at (n - 1) * 2048: segment 0 at -2048 and segment 8
// at 14336.
constexpr float segmentLength = 2048;
// Segment 0 lies behind the start and segment 9 behind the finish, so that the view never runs out of road.
constexpr int startSegment = 1;
constexpr int finishSegment = 8;
constexpr int lastSegment = 9;
constexpr int roadZ = 2;

// Places are measured within a segment, so one table serves all ten.
struct Piece {
    const char* file;
    Placement placement;
};

constexpr auto landscape = std::to_array<Piece>({
    {"P1_V6_tree-01.png", {.at = {43, 625}, .z = -2}},
    {"P1_V6_tree-02.png", {.at = {1165, 595}, .z = -2}},
    {"P1_V6_tree-03.png", {.at = {365, 613}, .z = -2}},
    {"P1_V6_tree-04.png", {.at = {693, 625}, .z = -2}},
    {"P1_V6_tree-05.png", {.at = {996, 607}, .z = -2}},
    {"P1_V6_tree-06.png", {.at = {1500, 615}, .z = -2}},
    {"P1_V6_tree-07.png", {.at = {240, 615}, .scale = mirrored(axisScale), .z = -2}},
    {"P1_V6_tree-08.png", {.at = {1925, 580}, .z = -2}},
    {"P1_V6_tree-09.png", {.at = {1400, 550}, .z = -2}},
    {"P1_V6_house-01.png", {.at = {100, 625}, .z = -2}},
    {"P1_V6_house-02.png", {.at = {820, 630}, .z = -2}},
    {"P1_V6_house-03.png", {.at = {1650, 585}, .z = -2}},
    {"P1_V6_house-04.png", {.at = {1300, 625}, .z = -2}},
    {"P1_V6_green-mountain-01.png", {.at = {0, 475}, .z = -5, .anchor = Anchor::Left}},
    {"P1_V6_green-mountain-03.png", {.at = {1500, 475}, .z = -5, .anchor = Anchor::Left}},
    {"P1_V6_green-mountain-02.png", {.at = {2225, 600}, .z = -6, .anchor = Anchor::Left}},
    {"P1_V6_green-mountain-02.png", {.at = {750, 575}, .z = -6, .anchor = Anchor::Left}},
    {"P1_V6_green-mountain-02.png", {.at = {1500, 575}, .z = -6, .anchor = Anchor::Left}},
    {"Phase4_Road.png", {.at = {0, 301}, .z = roadZ, .anchor = Anchor::Left}},
});

constexpr auto puddles = std::to_array<Piece>({
    {"Phase4_Mud_1.png", {.at = {700, 214}, .z = roadZ}},
    {"Phase4_Mud_2.png", {.at = {1100, 292}, .z = roadZ}},
    {"Phase4_Mud_1.png", {.at = {1600, 382}, .z = roadZ}},
});
// Left out where it would lie under the riders at the start.
constexpr Piece earlyPuddle{"Phase4_Mud_2.png", {.at = {100, 292}, .z = roadZ}};

constexpr std::array<float, 4> roadsideBushes{100, 817, 1400, 1800};

} // namespace

// All ten segments are built at once, so the obstacle lists and the finish are complete before a
// rider asks for them.
RaceTrack::RaceTrack() {
    for (int n = 0; n <= lastSegment; ++n) {
        createBackground(n);
    }
}

void RaceTrack::createBackground(int n) {
    // The riders join the track at z 5 and 6, so they are in front of each segment, whatever z its
    // own pieces have.
    Layer& segment = add(make<Layer>(), 2);
    segment.setX(static_cast<float>(n - startSegment) * segmentLength * fx);
    // Places a piece and returns its place in the track's space, which is what the riders' boxes
    // are compared with. The sum holds because a segment is only shifted, not scaled or turned.
    const auto put = [&](const Piece& piece) {
        return segment.position() + placeOn(segment, piece.file, piece.placement).position();
    };

    // Only scenery, so the returned places are dropped.
    std::ranges::for_each(landscape, put);
    for (const Piece& puddle : puddles) {
        muds.push_back(put(puddle));
    }
    if (n > startSegment) {
        muds.push_back(put(earlyPuddle));
    }
    put({"Phase4_Upper-relling.png", {.at = {0, 490}, .z = roadZ, .anchor = Anchor::Left}});
    if (n == startSegment) {
        put({"Phase4_Flag.png", {.at = {400, 488}, .z = roadZ}});
        put({"Phase4_lineStart.png", {.at = {252, 297}, .z = roadZ}});
    }
    if (n == finishSegment) {
        put({"Phase4_Flag.png", {.at = {1672, 488}, .z = roadZ}});
        // At 14336 + 1648, the line lies 15984 design units along the track.
        finish = put({"Phase4_lineFinish.png", {.at = {1648, 302}, .z = roadZ}});
    } else {
        // A hump is drawn in each segment but the finishing one, yet only those of segments 1 to 7
        // are remembered. Those in segments 0 and 9 are mere scenery, since no rider should tilt
        // there.
        const Vec2 hump = put({"Phase4_Slop.png", {.at = {1800, 289}, .z = roadZ}});
        if (n >= startSegment && n < finishSegment) {
            humps.push_back(hump);
        }
    }
    // Added after the road at the same z, so that the railing is drawn over it; the bushes follow
    // for the same reason.
    put({"Phase4_Down_relling.png", {.at = {0, 145}, .z = roadZ, .anchor = Anchor::Left}});
    for (const float x : roadsideBushes) {
        placeOn(segment, "Phase4_tree.png", {.at = {x, 51}, .z = roadZ}).run(sway(3, -5));
    }
}

bool RaceTrack::hasMudIn(const Rect& box) const {
    // A puddle counts as the single point where its picture was placed, not as its whole area. How
    // easily a rider gets stuck therefore depends on the size of the box passed in.
    return std::ranges::any_of(muds, [&](Vec2 mud) { return box.holds(mud); });
}

} // namespace pasture
