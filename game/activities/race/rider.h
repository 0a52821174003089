// A girl on a bicycle. She is two skeletons, so that her face can show a mood while her legs pedal or rest.
#pragma once

#include "game/activities/race/track.h"

#include <array>

namespace engine {
class Particles;
}

namespace pasture {

// The node itself is the body; it is a child of the track.
class Rider : public Skeleton {
public:
    struct Build;
    static const Build player;
    static const Build opponent;

    [[nodiscard]] static Rider& addTo(RaceTrack& track, const Build& build);
    Rider(const RaceTrack& track, const Build& build);

    [[nodiscard]] int girlNo() const;

    void pedal();
    void rest();
    void startSmoke();
    void stopSmoke();

    void idleFace();
    void lookPleased();
    void lookWorried();
    void keepFace(std::string_view clip);

    [[nodiscard]] bool isInMud() const;
    [[nodiscard]] bool isPastFinish() const;
    void tiltOverHumps();

private:
    void HideSlots();
    void showMood(std::string_view mood, std::string_view moodWithBlink);
    [[nodiscard]] Node& addProbe(Vec2 point);

    const RaceTrack& track;
    const Build& build;
    Skeleton* face = nullptr;
    std::array<Particles*, 2> smoke{};
    Node* frontProbe = nullptr;
    Node* backProbe = nullptr;
};

} // namespace pasture
