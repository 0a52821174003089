// A sheet is an ABC tune whose phrases each open with `P:`. A sung phrase lists the lyrics that go to it as
// `W:key` or `W:key = words to sing`. The others are played in turn: before the first line, then in each
// break.
#include "tools/bake/sound/song.h"

#include "game/rhyme/lyric_windows.h"
#include "tools/bake/core/manifest.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace bake::sound {
namespace {

constexpr double lastNoteEnds = pasture::songEndPosition - 0.7; // it dies away before the scene leaves
constexpr int smoothingRounds = 500;

struct Phrase {
    std::string abc;
    Melody melody;
    std::map<std::string, std::string, std::less<>> wordsByKey;
};

struct Sheet {
    std::string header;
    std::vector<Phrase> phrases;
};

// A phrase in its place in the song.
struct Entry {
    const Phrase* phrase = nullptr;
    std::string words; // empty when only the band plays
    double earliest = 0;
    double latest = 0;
    double start = 0;
};

Result<Sheet> parseSheet(std::string_view text) {
    Sheet sheet;
    std::vector<std::string> notes;
    for (const std::string& line : split(text, "\n")) {
        if (line.starts_with("P:")) {
            sheet.phrases.emplace_back();
            notes.emplace_back();
        } else if (line.empty()) {
            continue; // it would end the tune
        } else if (sheet.phrases.empty()) {
            sheet.header += line + '\n';
        } else if (line.starts_with("W:")) {
            const std::vector<std::string> sides = split(line.substr(2), " = ");
            sheet.phrases.back().wordsByKey[sides.front()] = sides.back();
        } else {
            sheet.phrases.back().abc += line + '\n';
            notes.back() += line.starts_with('%') ? "" : line;
        }
    }
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Result<Melody> melody = parseMelody(notes[i]);
        if (!melody || melody->notes.empty()) {
            return Failure{"phrase " + std::to_string(i + 1) + ": " + (melody ? "no notes" : melody.error())};
        }
        sheet.phrases[i].melody = *melody;
    }
    return sheet;
}

// A window as its line is first shown.
struct Turn {
    pasture::LyricWindow window;
    // A line whose window overlaps the refrain's is still hidden behind it, so it must not be heard early.
    bool waitsForTheRefrain = false;
};

// In order of time, each opening when its line is first shown, after a window for the introduction.
std::vector<Turn> windowsInTurn() {
    std::vector<Turn> turns;
    for (const pasture::LyricWindow& window : pasture::lyricWindows) {
        turns.push_back({window});
    }
    turns.emplace_back();
    std::ranges::sort(turns, {}, [](const Turn& turn) { return turn.window.start; });
    for (std::size_t i = 1; i < turns.size(); ++i) {
        const double refrainEnd = turns[i - 1].window.end;
        turns[i].waitsForTheRefrain = turns[i].window.start < refrainEnd;
        turns[i].window.start = std::max(turns[i].window.start, refrainEnd);
    }
    return turns;
}

Result<std::vector<Entry>> assignPhrases(const std::vector<Phrase>& phrases) {
    std::vector<Entry> entries;
    auto unplayed = phrases.begin();
    for (const auto& [window, waitsForTheRefrain] : windowsInTurn()) {
        const bool isBreak = window.key.empty();
        const auto fits = [&](const Phrase& phrase) {
            return isBreak ? phrase.wordsByKey.empty() : phrase.wordsByKey.contains(window.key);
        };
        const auto phrase = std::find_if(isBreak ? unplayed : phrases.begin(), phrases.end(), fits);
        if (phrase == phrases.end()) {
            return Failure{"no phrase for \"" + std::string(window.key) + "\" at " +
                           formatNumber(window.start) + " s"};
        }
        Entry entry{.phrase = &*phrase, .latest = lastNoteEnds, .start = window.start};
        if (isBreak) {
            unplayed = phrase + 1;
        } else {
            entry.words = phrase->wordsByKey.find(window.key)->second;
            entry.earliest = window.start + (waitsForTheRefrain ? 0 : earliestEntry);
            entry.latest = window.start + latestEntry;
        }
        entries.push_back(entry);
    }
    return entries;
}

double endOf(const std::vector<Entry>& entries, std::size_t index) {
    return index + 1 < entries.size() ? entries[index + 1].start : lastNoteEnds;
}

// Moves each entry, within its bounds, to where the tempo before it equals the tempo after it.
void steadyTheBeat(std::vector<Entry>& entries) {
    for (int round = 0; round < smoothingRounds; ++round) {
        for (std::size_t i = 1; i < entries.size(); ++i) {
            const double before = entries[i - 1].phrase->melody.length;
            const double after = entries[i].phrase->melody.length;
            const double even = std::lerp(entries[i - 1].start, endOf(entries, i), before / (before + after));
            entries[i].start = std::clamp(even, entries[i].earliest, entries[i].latest);
        }
    }
}

} // namespace

std::vector<double> Song::cuesOf(std::string_view word) const {
    std::vector<double> cues;
    for (const SungLine& line : lines) {
        for (const Note& note : line.notes) {
            if (note.accented && line.words.find(word) != std::string::npos) {
                cues.push_back(note.start);
            }
        }
    }
    return cues;
}

Result<Song> arrangeSong(std::string_view sheet) {
    const Result<Sheet> parsed = parseSheet(sheet);
    if (!parsed) {
        return parsed.failure();
    }
    Result<std::vector<Entry>> entries = assignPhrases(parsed->phrases);
    if (!entries) {
        return entries.failure();
    }
    steadyTheBeat(*entries);

    Song song{.accompaniment = parsed->header};
    double now = 0;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const Entry& entry = (*entries)[i];
        const Melody& melody = entry.phrase->melody;
        // A tempo is a whole number of eighths a minute; each phrase makes up for the last one's rounding.
        const long tempo = std::lround(60 * melody.length / (endOf(*entries, i) - now));
        const double step = 60.0 / tempo;
        song.accompaniment += "Q:1/8=" + std::to_string(tempo) + '\n' + entry.phrase->abc;
        if (!entry.words.empty()) {
            song.lines.push_back({entry.words, melody.timed(now, step)});
        }
        now += melody.length * step;
    }
    return song;
}

std::string describeLyricWindows() {
    std::string text = formatNumber(pasture::songEndPosition);
    for (const pasture::LyricWindow& window : pasture::lyricWindows) {
        text += '\n' + formatNumber(window.start) + ' ' + formatNumber(window.end) + ' ' +
                std::string(window.key);
    }
    return text;
}

} // namespace bake::sound
