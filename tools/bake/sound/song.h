// Lays the phrases of a song sheet out on the lyric windows that the sing-along shows.
#pragma once

#include "tools/bake/sound/singer.h"

namespace bake::sound {

// How far a line may start from the opening of its window. Starting each exactly on it would make the beat
// lurch by a fifth from line to line.
inline constexpr double earliestEntry = -0.15;
inline constexpr double latestEntry = 0.3;

struct Song {
    std::string accompaniment; // ABC, with a tempo for each phrase
    std::vector<SungLine> lines;

    // The accented notes of the lines that have `word` in them.
    [[nodiscard]] std::vector<double> cuesOf(std::string_view word) const;
};

Result<Song> arrangeSong(std::string_view sheet);

// The windows, as text for a fingerprint.
[[nodiscard]] std::string describeLyricWindows();

} // namespace bake::sound
