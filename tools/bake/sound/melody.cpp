// The reader for sung notes.
#include "tools/bake/sound/melody.h"

#include <array>
#include <cctype>
#include <cmath>
#include <utility>

namespace bake::sound {
namespace {

constexpr std::string_view noteLetters = "CDEFGABcdefgab";
// Runs parallel to noteLetters, so the two must keep the same order and size. The small letters
// continue one octave up.
constexpr std::array semitonesAboveC{0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23};
constexpr double middleC = 261.63;

// Removes the sign only if it is there, so callers can try one sign after another.
bool take(std::string_view& text, char wanted) {
    const bool found = text.starts_with(wanted);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

double takeOctaves(std::string_view& text) {
    double octaves = 0;
    while (take(text, ',')) {
        --octaves;
    }
    while (take(text, '\'')) {
        ++octaves;
    }
    return octaves;
}

// A missing number and a written 0 both give 1, so no note or rest has length 0.
double takeLength(std::string_view& text) {
    double length = 0;
    for (; !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) != 0;
         text.remove_prefix(1)) {
        length = length * 10 + (text.front() - '0');
    }
    return length > 0 ? length : 1;
}

} // namespace

std::vector<Note> Melody::timed(double start, double step) const {
    std::vector<Note> result = notes;
    for (Note& note : result) {
        // With start 10 and step 0.25, a note at 4 begins at 11 seconds.
        note.start = start + note.start * step;
        note.length *= step;
    }
    return result;
}

Result<Melody> parseMelody(std::string_view abc) {
    Melody melody;
    bool accented = false;
    bool inChordName = false;
    while (!abc.empty()) {
        const char sign = abc.front();
        abc.remove_prefix(1);
        if (sign == '"') {
            inChordName = !inChordName;
        } else if (inChordName || sign == ' ' || sign == '|') {
            continue;
        } else if (sign == 'L') {
            // The accent waits for the next note, even across a rest or a bar, and is cleared once
            // that note takes it.
            accented = true;
        } else if (sign == 'z') {
            melody.length += takeLength(abc);
        } else if (const std::size_t degree = noteLetters.find(sign); degree != std::string_view::npos) {
            // For c' the degree is 7, so 12 / 12 + 1 gives two octaves, or 1046.52 hertz. The
            // octave marks have to be taken before the length, because they stand before it in the
            // text.
            const double hertz = middleC * std::exp2(semitonesAboveC[degree] / 12.0 + takeOctaves(abc));
            const double length = takeLength(abc);
            // The length so far is the start of this note, so it may grow only after the note is
            // stored.
            melody.notes.push_back({melody.length, length, hertz, std::exchange(accented, false)});
            melody.length += length;
        } else {
            return Failure{std::string("cannot read the sign ") + sign + " among the notes"};
        }
    }
    return melody;
}

} // namespace bake::sound
