// When each line of the sing-along is sung. The scene shows its lyrics by this table and the baker makes the
// song from it, so the two cannot drift apart.
#pragma once

#include <array>
#include <string_view>

namespace pasture {

// Seconds of song position; both bounds are strict.
struct LyricWindow {
    double start = 0;
    double end = 0;
    std::string_view key; // of the line's translations; empty in an instrumental break
};

// Not in order of time: the first window that holds a position wins, which gives two overlaps to the refrain.
inline constexpr auto lyricWindows = std::to_array<LyricWindow>({
    {.start = 14.9, .end = 17.4, .key = "Old Quorvel had a farm"},
    {.start = 30.62, .end = 32.9, .key = "Old Quorvel had a farm"},
    {.start = 45.47, .end = 47.65, .key = "Old Quorvel had a farm"},
    {.start = 61.07, .end = 63.53, .key = "Old Quorvel had a farm"},
    {.start = 76.32, .end = 79.18, .key = "Old Quorvel had a farm"},
    {.start = 92.09, .end = 94.52, .key = "Old Quorvel had a farm"},
    {.start = 107.4, .end = 110.2, .key = "Old Quorvel had a farm"},
    {.start = 123.31, .end = 125.6, .key = "Old Quorvel had a farm"},
    {.start = 144.11, .end = 146.56, .key = "Old Quorvel had a farm"},
    {.start = 17.4, .end = 19.4, .key = "e i e i o"},
    {.start = 22.81, .end = 24.83, .key = "e i e i o"},
    {.start = 32.92, .end = 35.3, .key = "e i e i o"},
    {.start = 47.66, .end = 50.15, .key = "e i e i o"},
    {.start = 52.86, .end = 55.35, .key = "e i e i o"},
    {.start = 63.54, .end = 66.05, .key = "e i e i o"},
    {.start = 79.2, .end = 81.69, .key = "e i e i o"},
    {.start = 84.29, .end = 86.04, .key = "e i e i o"},
    {.start = 94.53, .end = 97.1, .key = "e i e i o"},
    {.start = 110.21, .end = 112.29, .key = "e i e i o"},
    {.start = 115.3, .end = 117.35, .key = "e i e i o"},
    {.start = 125.61, .end = 127.85, .key = "e i e i o"},
    {.start = 146.57, .end = 148.97, .key = "e i e i o"},
    {.start = 19.42, .end = 22.8, .key = "And on his farm he had a cow"},
    {.start = 24.84, .end = 26.18, .key = "With a moo moo here"},
    {.start = 138.71, .end = 139.72, .key = "With a moo moo here"},
    {.start = 26.2, .end = 27.6, .key = "And a moo moo there"},
    {.start = 139.73, .end = 140.9, .key = "And a moo moo there"},
    {.start = 27.61, .end = 29.25, .key = "Here a moo, there a moo"},
    {.start = 140.91, .end = 142.86, .key = "Here a moo, there a moo"},
    {.start = 29.26, .end = 30.6, .key = "Everywhere a moo moo"},
    {.start = 142.87, .end = 144.1, .key = "Everywhere a moo moo"},
    {.start = 50.16, .end = 52.85, .key = "And on his farm he had a pig"},
    {.start = 55.38, .end = 56.95, .key = "With n aoink aoink here"},
    {.start = 133.41, .end = 134.49, .key = "With n aoink aoink here"},
    {.start = 56.96, .end = 58.28, .key = "And n aoink aoink there"},
    {.start = 134.5, .end = 135.91, .key = "And n aoink aoink there"},
    {.start = 58.28, .end = 59.55, .key = "Here n aoink, there n aoink"},
    {.start = 135.92, .end = 137.1, .key = "Here n aoink, there n aoink"},
    {.start = 59.56, .end = 61.06, .key = "Everywhere n aoink aoink"},
    {.start = 137.16, .end = 138.7, .key = "Everywhere n aoink aoink"},
    {.start = 81.3, .end = 84.28, .key = "And on his farm he had some chickens"},
    {.start = 86.05, .end = 87.9, .key = "With a cluck cluck here"},
    {.start = 87.91, .end = 89.36, .key = "And a cluck cluck there"},
    {.start = 89.37, .end = 90.76, .key = "Here a cluck, there a cluck"},
    {.start = 90.77, .end = 92.08, .key = "Everywhere a cluck cluck"},
    {.start = 112.22, .end = 115.29, .key = "And on his farm he had a dog"},
    {.start = 117.43, .end = 119.04, .key = "With a bow bow here"},
    {.start = 127.86, .end = 129.29, .key = "With a bow bow here"},
    {.start = 119.05, .end = 120.43, .key = "And a bow bow there"},
    {.start = 129.3, .end = 130.72, .key = "And a bow bow there"},
    {.start = 120.44, .end = 121.99, .key = "Here a bow, there a bow"},
    {.start = 130.73, .end = 132.14, .key = "Here a bow, there a bow"},
    {.start = 122, .end = 123.3, .key = "Everywhere a bow bow"},
    {.start = 132.35, .end = 133.4, .key = "Everywhere a bow bow"},
    {.start = 35.45, .end = 45.45, .key = ""},
    {.start = 66.06, .end = 76.28, .key = ""},
    {.start = 97.12, .end = 107.39, .key = ""},
    {.start = 149.38, .end = 152, .key = ""},
});

// The sing-along ends once the song has passed this position.
inline constexpr double songEndPosition = 152.01;

// The window that holds `position`, or null in a gap.
[[nodiscard]] constexpr const LyricWindow* lyricWindowAt(double position) {
    for (const LyricWindow& window : lyricWindows) {
        if (window.start < position && position < window.end) {
            return &window;
        }
    }
    return nullptr;
}

} // namespace pasture
