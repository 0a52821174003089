// Reads the notes of one voice in a small part of ABC, in the key of C, for the singer.
#pragma once

#include "tools/bake/core/result.h"

#include <vector>

namespace bake::sound {

struct Note {
    double start = 0;
    double length = 0;
    double hertz = 0;
    bool accented = false;
};

// Times are in notes of length 1, until `timed` turns them into seconds.
struct Melody {
    std::vector<Note> notes;
    double length = 0;

    [[nodiscard]] std::vector<Note> timed(double start, double step) const;
};

// Knows notes and rests with octave marks and whole lengths, and the accent L; passes over bars and chord
// names.
Result<Melody> parseMelody(std::string_view abc);

} // namespace bake::sound
