// Where the game can go. Scenes ask for "activity 13" or "hub 2" and never name each other.
#pragma once

namespace pasture::routes {

inline constexpr int hubCount = 3;
inline constexpr int activityCount = 28;

// Some activity numbers have two scenes.
enum class Alternative { Random, First, Second };

struct Destination {
    enum class Kind { Splash, Title, Hub, Activity, Rhyme };

    Kind kind;
    int number = 0;
    Alternative alternative = Alternative::Random;
};

inline constexpr Destination splash{Destination::Kind::Splash};
inline constexpr Destination title{Destination::Kind::Title};
inline constexpr Destination rhyme{Destination::Kind::Rhyme};
[[nodiscard]] constexpr Destination hub(int chapter) {
    return {Destination::Kind::Hub, chapter};
}
[[nodiscard]] constexpr Destination activity(int number, Alternative alternative = Alternative::Random) {
    return {Destination::Kind::Activity, number, alternative};
}

[[nodiscard]] bool hasTwoScenes(int activityNumber);

// Both build the scene at once, with the globals that it reads, and show it when the tick ends. The first way
// out of a scene wins: while a change is under way they do nothing. Nor do they for a place that is not
// there.
void fadeTo(Destination destination);
void cutTo(Destination destination);

// For a host, between ticks: drops what is running, silences it, and shows the place. False if there is none.
[[nodiscard]] bool jumpTo(Destination destination);

} // namespace pasture::routes
