// The speech is cut into phones, which are laid out anew around the notes. Hissed phones are copied;
// voiced ones are built again from one pulse for each cycle of the note.
#include "tools/bake/sound/singer.h"

#include "tools/bake/sound/pulse.h"
#include "tools/bake/sound/speech.h"
#include "tools/bake/sound/studio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>

namespace bake::sound {
namespace {

constexpr double speakingPace = 0.8;    // slow speech has fuller vowels
constexpr double consonantShare = 0.42; // of a note, at most
constexpr double longestLeadIn = 0.07;  // of the consonants before a line's first note
constexpr double breathSeconds = 0.05;  // left free at the end of a line
constexpr double vowelEdgeShare = 0.35; // of a vowel at either end, which is not stretched
constexpr double glideSeconds = 0.018;
constexpr double vibratoRate = 5.5;
constexpr double vibratoSemitones = 0.22;
constexpr double vibratoOnsetSeconds = 0.45;
constexpr double copyFadeSeconds = 0.004;
constexpr double mostEvening = 2.5; // how far a weak syllable is raised towards the strongest

bool isVowel(const Phone& phone) {
    return phone.name.find_first_of("aeiou") == 0;
}

bool isHissed(const Phone& phone) {
    static const std::vector<std::string> hissed{"p", "t", "k", "f", "s", "z", "sh", "th", "ch", "hh"};
    return std::ranges::count(hissed, phone.name) > 0;
}

double lengthOf(std::span<const Phone> phones) {
    double length = 0;
    for (const Phone& phone : phones) {
        length += phone.end - phone.start;
    }
    return length;
}

std::span<const float> samplesOf(const Clip& clip, double start, double end) {
    const std::size_t first = std::min(samplesIn(start), clip.size());
    return std::span(clip).subspan(first, std::min(samplesIn(end), clip.size()) - first);
}

struct Syllable {
    Phone vowel;
    std::vector<Phone> after; // the consonants up to the next vowel
};

struct Syllables {
    std::vector<Phone> leadIn;
    std::vector<Syllable> all;
};

Syllables syllablesOf(const Speech& speech) {
    Syllables syllables;
    for (const Phone& phone : speech.phones) {
        if (isVowel(phone)) {
            syllables.all.push_back({.vowel = phone});
        } else if (phone.name != "pau") {
            (syllables.all.empty() ? syllables.leadIn : syllables.all.back().after).push_back(phone);
        }
    }
    return syllables;
}

// Sings one line into the song, from left to right.
class Performance {
public:
    Performance(const Speech& speech, const std::vector<Note>& notes, Clip& song)
        : speech(speech), notes(notes), song(song), hertz(notes.front().hertz) {}

    void sing(const Syllables& syllables) {
        double strongest = 0;
        for (const Syllable& syllable : syllables.all) {
            strongest = std::max(strongest, strengthOf(syllable));
        }
        const double leadIn = std::min({lengthOf(syllables.leadIn), longestLeadIn, notes.front().start});
        now = notes.front().start - leadIn;
        gain = 1 / strongest;
        singConsonants(syllables.leadIn, leadIn);
        for (; index < notes.size(); ++index) {
            const Syllable& syllable = syllables.all[index];
            const double length = notes[index].length - (index + 1 == notes.size() ? breathSeconds : 0);
            const double consonants = std::min(lengthOf(syllable.after), length * consonantShare);
            now = notes[index].start;
            gain = 1 / std::max(strengthOf(syllable), strongest / mostEvening);
            singVowel(syllable.vowel, length - consonants);
            singConsonants(syllable.after, consonants);
        }
    }

private:
    [[nodiscard]] double strengthOf(const Syllable& syllable) const {
        return rmsOf(samplesOf(speech.clip, syllable.vowel.start, syllable.vowel.end));
    }

    // Holds the middle, so that the moves into and out of the vowel keep their natural speed.
    void singVowel(const Phone& vowel, double seconds) {
        const double edge = (vowel.end - vowel.start) * vowelEdgeShare;
        const double sungEdge = std::min(edge, seconds * vowelEdgeShare);
        voice(vowel.start, vowel.start + edge, sungEdge);
        voice(vowel.start + edge, vowel.end - edge, seconds - 2 * sungEdge);
        voice(vowel.end - edge, vowel.end, sungEdge);
    }

    void singConsonants(const std::vector<Phone>& phones, double seconds) {
        for (const Phone& phone : phones) {
            const double share = seconds * (phone.end - phone.start) / lengthOf(phones);
            if (isHissed(phone)) {
                copyEndOf(phone, share);
            } else {
                voice(phone.start, phone.end, share);
            }
        }
    }

    // The end of a hurried consonant is kept, since that is where a stop has its burst.
    void copyEndOf(const Phone& phone, double seconds) {
        const std::span<const float> samples = samplesOf(speech.clip, phone.end - seconds, phone.end);
        Clip piece(samples.rbegin(), samples.rend());
        // Keeps only the hiss: any hum left in it is at the spoken pitch, and out of tune.
        std::adjacent_difference(piece.begin(), piece.end(), piece.begin());
        fadeOut(piece, copyFadeSeconds);
        std::ranges::reverse(piece);
        fadeOut(piece, copyFadeSeconds);
        mixInto(song, piece, now, gain);
        now += seconds;
    }

    void voice(double from, double to, double seconds) {
        nextPulse = std::max(nextPulse, now);
        while (nextPulse < now + seconds) {
            const double period = 1 / nextPitch();
            const double spokenAt = std::lerp(from, to, (nextPulse - now) / seconds);
            addPulse(song, nextPulse, pulseOf(speech.clip, spokenAt, period), gain);
            nextPulse += period;
        }
        now += seconds;
    }

    // Glides to the note, and lets a long one bloom into vibrato.
    double nextPitch() {
        const Note& note = notes[index];
        hertz = std::lerp(note.hertz, hertz, std::exp(-1 / (hertz * glideSeconds)));
        const double held = std::max(nextPulse - note.start, 0.0);
        const double depth = vibratoSemitones * std::min(held / vibratoOnsetSeconds, 1.0);
        return hertz * std::exp2(depth * std::sin(2 * std::numbers::pi * vibratoRate * held) / 12);
    }

    const Speech& speech;
    const std::vector<Note>& notes;
    Clip& song;
    std::size_t index = 0; // of the note being sung
    double now = 0;
    double nextPulse = 0;
    double hertz;
    double gain = 1;
};

} // namespace

Result<Clip> sing(const std::vector<SungLine>& lines) {
    std::map<std::string, std::size_t> indexOfWords;
    std::vector<Utterance> utterances;
    for (const SungLine& line : lines) {
        if (indexOfWords.try_emplace(line.words, utterances.size()).second) {
            utterances.push_back({.text = line.words, .pace = speakingPace});
        }
    }
    const Result<std::vector<Speech>> speeches = speak(utterances);
    if (!speeches) {
        return speeches.failure();
    }
    Clip song;
    for (const SungLine& line : lines) {
        const Speech& speech = (*speeches)[indexOfWords.at(line.words)];
        const Syllables syllables = syllablesOf(speech);
        if (syllables.all.size() != line.notes.size() || line.notes.empty()) {
            return Failure{"\"" + line.words + "\" has " + std::to_string(syllables.all.size()) +
                           " syllables for " + std::to_string(line.notes.size()) + " notes"};
        }
        Performance(speech, line.notes, song).sing(syllables);
    }
    return applyEffects(song, "highpass 130 highpass 130 equalizer 3200 1q 4");
}

} // namespace bake::sound
