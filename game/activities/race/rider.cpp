// How the two riders are put together, what their faces do, and how their wheels feel the road.
#include "game/activities/race/rider.h"

#include "engine/scene/particles.h"

#include <span>

namespace pasture {

struct Rider::Build {
    // A wheel is on a hump, and clear of it again, when the hump is so many design units from its probe.
    struct Wheel {
        Vec2 probe;
        float contact;
        float clear;
    };

    int girlNo;
    float loadScale;
    float pedalRate;
    DesignPoint start;
    int z;
    float smokeScale;
    Wheel front;
    Wheel back;
    float humpShift;
    // What her head is called in the body's skeleton, besides the slots that both girls have.
    std::array<std::string_view, 4> ownHeadSlots;
};

// The girls, by the number in their files' names.
constexpr int playerNo = 2;
constexpr int opponentNo = 1;

const Rider::Build Rider::player{
    .girlNo = playerNo,
    .loadScale = 0.45F,
    .pedalRate = 1,
    .start = {67, 200},
    .z = 6,
    .smokeScale = 0.3F,
    .front = {.probe = {89, 42}, .contact = -20, .clear = -80},
    .back = {.probe = {-75, 42}, .contact = -20, .clear = -80},
    .humpShift = 0,
    .ownHeadSlots = {"eye bg", "Hairs", "Pony", "flower-R"},
};

const Rider::Build Rider::opponent{
    .girlNo = opponentNo,
    .loadScale = 0.4F,
    .pedalRate = 0.8F,
    .start = {130, 400},
    .z = 5,
    .smokeScale = 0.35F,
    .front = {.probe = {70, 42}, .contact = 10, .clear = -90},
    .back = {.probe = {-70, 42}, .contact = -10, .clear = -90},
    .humpShift = 20,
    .ownHeadSlots = {"Face (2)", "Hair", "R_Pony copy", "L_Pony copy"},
};

namespace {

constexpr auto headSlots = std::to_array<std::string_view>(
    {"Layer 7", "Layer 25 copy 6", "Happy", "Layer 6 copy 2", "Layer 14 copy", "Layer 16 copy 6"});
constexpr auto bodySlots =
    std::to_array<std::string_view>({"right_hand_3", "right_hand_1", "right_hand_2",
                                     "cycle back",   "Front_Wheel",  "right_shoes",
                                     "right_leg_1",  "right_leg_2",  "Back Wheel Small part",
                                     "Back_Wheel",   "cycle",        "down_body",
                                     "pendle",       "left_shoes",   "left_leg_1",
                                     "left_leg_2",   "left_hand_3",  "left_hand_1",
                                     "left_hand_2",  "up_body"});

constexpr float tiltDegrees = 5;

// Measured from the front probe, from the rider, and from the finish line, which she must be well past.
constexpr DesignRect frontTyre{-36, -50, 50, 50};
constexpr DesignRect bicycle{-100, 0, 200, 200};
constexpr DesignRect pastTheLine{230, -159, 51, 318};

// A sliver under a wheel's probe, `ahead` design units along the road.
Rect feeler(Vec2 probe, float ahead) {
    return DesignRect{ahead, -50, 2, 50}.from(probe);
}

void hideSlots(Skeleton& skeleton, std::span<const std::string_view> slots) {
    for (const std::string_view slot : slots) {
        skeleton.setSlotAlpha(slot, 0);
    }
}

} // namespace

Rider& Rider::addTo(RaceTrack& track, const Build& build) {
    return placeOn(track, make<Rider>(track, build), {.at = build.start, .scale = meanScale, .z = build.z});
}

Rider::Rider(const RaceTrack& track, const Build& build)
    : Skeleton(numbered("Girl_%d_Cycle_Body", build.girlNo), build.loadScale), track(track), build(build) {
    setTimeScale(build.pedalRate);
    placeOn(*this, "FV_Char_Shadow_V1.png", {.offset = {0, 8}, .scale = unscaled * 0.3F, .z = -1});
    const auto smokeAt = [&](Vec2 point) {
        return &placeOn(*this, make<Particles>("CycleDirtySmoke.plist"),
                        {.offset = point, .scale = unscaled * build.smokeScale, .z = 1});
    };
    smoke = {smokeAt({-70, 6}), smokeAt({70, 6})};
    stopSmoke();
    frontProbe = &addProbe(build.front.probe);
    backProbe = &addProbe(build.back.probe);
    face = &add(make<Skeleton>(numbered("Girl_%d_Cycle_Head", build.girlNo), build.loadScale), build.z);
    HideSlots();
}

Node& Rider::addProbe(Vec2 point) {
    Sprite& probe = placeOn(*this, "P1_V6_Dummy_image.png", attachedAt(point, 6));
    probe.setVisible(false);
    return probe;
}

// Each skeleton may hold the whole girl, and must show only its own half.
void Rider::HideSlots() {
    hideSlots(*face, bodySlots);
    hideSlots(*this, headSlots);
    hideSlots(*this, build.ownHeadSlots);
}

int Rider::girlNo() const {
    return build.girlNo;
}

void Rider::pedal() {
    clearTracks();
    queue("Cycling_EB", Loop::Yes);
}

void Rider::rest() {
    clearTracks();
    setToSetupPose();
    HideSlots();
}

void Rider::startSmoke() {
    for (Particles* dust : smoke) {
        dust->restart();
    }
}

void Rider::stopSmoke() {
    for (Particles* dust : smoke) {
        dust->stop();
    }
}

void Rider::idleFace() {
    face->queue({"Cycling", "Cycling", "Cycling_EB"});
}

void Rider::showMood(std::string_view mood, std::string_view moodWithBlink) {
    face->clearTracks();
    face->queue({mood, moodWithBlink});
    idleFace();
}

void Rider::lookPleased() {
    showMood("Cycling_Happy", "Cycling_Happy_EB");
}

void Rider::lookWorried() {
    showMood("Cycling_Sad", "Cycling_Sad_EB");
}

void Rider::keepFace(std::string_view clip) {
    face->clearTracks();
    face->queue(clip, Loop::Yes);
}

bool Rider::isInMud() const {
    return track.hasMudIn(frontTyre.from(frontProbe->positionIn(track)));
}

bool Rider::isPastFinish() const {
    return bicycle.from(position()).meets(pastTheLine.from(track.finishLine()));
}

void Rider::tiltOverHumps() {
    const Vec2 front = frontProbe->positionIn(track);
    const Vec2 back = backProbe->positionIn(track);
    for (const Vec2 hump : track.slopes()) {
        const Rect band = DesignRect{build.humpShift, -170, 10, 344}.from(hump);
        const auto feel = [&](Vec2 probe, const Build::Wheel& wheel, float tilt) {
            if (band.meets(feeler(probe, wheel.contact))) {
                setRotation(tilt);
            } else if (band.meets(feeler(probe, wheel.clear))) {
                setRotation(0);
            }
        };
        feel(front, build.front, -tiltDegrees);
        feel(back, build.back, tiltDegrees);
    }
}

} // namespace pasture
