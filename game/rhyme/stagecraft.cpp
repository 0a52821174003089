// Turns the rows of the phases' tables into nodes.
#include "game/rhyme/stagecraft.h"

#include "game/ui/motions.h"
#include "game/ui/sky.h"

namespace pasture::rhyme {
namespace {

struct DistantCloud {
    // The number in the file name: 2 gives "view01_cloud02.png".
    int picture = 0;
    DesignPoint at;
};

constexpr auto distantClouds = std::to_array<DistantCloud>({
    {1, {42, 612}},
    {2, {27, 650}},
    {1, {259, 680}},
    {3, {586, 681}},
    {2, {349, 495}},
    {2, {455, 550}},
    {2, {562, 571}},
    {1, {662, 582}},
    {1, {863, 670}},
    {2, {869, 563}},
    {3, {821, 468}},
    {3, {975, 604}},
    {3, {1010, 552}},
    {2, {657, 615}},
    {2, {1140, 651}},
    {2, {1108, 564}},
    {1, {1114, 698}},
});

struct Ray {
    DesignPoint at;
    // Degrees, passed on as the line's rotation.
    float rotation = 0;
};
using Fan = std::array<Ray, 4>;

// In the order of `Corner`.
constexpr auto fans = std::to_array<Fan>({
    {{{{312, 140}, 0}, {{308, 112}, 17}, {{293, 81}, 25}, {{282, 55}, 40}}},
    {{{{233, 484}, 0}, {{216, 461}, 17}, {{198, 439}, 25}, {{176, 415}, 40}}},
    {{{{726, 178}, -20}, {{735, 146}, -35}, {{753, 114}, -42}, {{764, 85}, -55}}},
    {{{{814, 496}, -15}, {{817, 474}, -35}, {{835, 448}, -42}, {{852, 429}, -55}}},
});

} // namespace

void perform(Skeleton& actor, const Routine& routine) {
    // Without this the new clips would wait behind those already queued.
    actor.clearTracks();
    for (const std::string_view clip : routine.once) {
        // `once` has six places and most routines fill fewer; the rest are empty and are skipped.
        if (!clip.empty()) {
            actor.queue(clip);
        }
    }
    // The loop goes last because it does not end, and a clip queued behind it would not get its
    // turn.
    if (!routine.loop.empty()) {
        actor.queue(routine.loop, Loop::Yes);
    }
}

Skeleton& addActor(Node& layer, const Role& role) {
    Skeleton& actor = placeOn(layer, make<Skeleton>(role.skeleton, role.loadScale),
                              {.at = role.at, .scale = role.scale, .z = role.z});
    actor.setTimeScale(role.timeScale);
    perform(actor, role.plays);
    // A role without a shadow file gets none. The shadow is a child, so the actor's scale already
    // applies to it; `unscaled` keeps the screen factors from counting twice.
    if (const Shadow& shadow = role.shadow; !shadow.file.empty()) {
        placeOn(actor, shadow.file,
                {.offset = shadow.offset,
                 .scale = unscaled * shadow.scale,
                 .z = shadow.z,
                 .opacity = shadow.opacity});
    }
    return actor;
}

// The pointers come in the order of the roles. The layer keeps the actors, so the pointers must
// not be used once it is gone.
std::vector<Skeleton*> addActors(Node& layer, std::span<const Role> roles) {
    std::vector<Skeleton*> actors;
    for (const Role& role : roles) {
        actors.push_back(&addActor(layer, role));
    }
    return actors;
}

Sprite& addProp(Node& layer, const Prop& prop) {
    Sprite& sprite =
        placeOn(layer, prop.file, {.at = prop.at, .scale = prop.scale, .z = prop.z, .anchor = prop.anchor});
    // `swayDegrees` has no effect by itself: with the default of 0 seconds the prop stands still.
    if (prop.swaySeconds > 0) {
        sprite.run(rock(prop.swaySeconds, prop.swayDegrees));
    }
    return sprite;
}

void addProps(Node& layer, std::span<const Prop> props) {
    for (const Prop& prop : props) {
        addProp(layer, prop);
    }
}

// `prop` is a private copy whose `at` is overwritten for each point, so a position given by the
// caller is ignored.
void scatter(Node& layer, Prop prop, std::span<const DesignPoint> points) {
    for (const DesignPoint point : points) {
        prop.at = point;
        addProp(layer, prop);
    }
}

void addSky(Node& layer, std::string_view file) {
    placeOn(layer, file, fullScreen());
    Cloud_Animation(layer);
}

// The sky must come first, or it would cover the land.
void addLandscape(Node& layer, std::string_view sky, std::string_view land) {
    addSky(layer, sky);
    placeOn(layer, land, fullScreen());
}

// Each cloud drifts 200 points to the left in 40 seconds, 5 a second, and then stops.
void addDistantClouds(Node& sky) {
    for (const DistantCloud& cloud : distantClouds) {
        placeOn(sky, numbered("view01_cloud%02d.png", cloud.picture),
                {.at = cloud.at, .scale = meanScale, .z = 2})
            .run(moveBy(40, DesignPoint{-200, 0}));
    }
}

std::vector<PopLine> addPopLines(Node& layer, Corner corner, Placement style) {
    std::vector<PopLine> lines;
    // Lines start invisible, and `flashScale` is only handed back: the caller must scale each
    // sprite up to it.
    style.scale = {};
    // The corner's number is the index into `fans`, so a change to the order of one needs the same
    // change in the other.
    for (const Ray& ray : fans[static_cast<std::size_t>(corner)]) {
        style.at = ray.at;
        style.rotation = ray.rotation;
        const bool isLong = lines.size() % 2 == 0;
        lines.push_back({&placeOn(layer, "rhymes_ph5_line.png", style), DS * (isLong ? 0.65F : 0.5F)});
    }
    return lines;
}

} // namespace pasture::rhyme
