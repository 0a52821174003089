// The grammar of the commands.
#include "hosts/drive/command.h"

#include "engine/base/frame_clock.h"
#include "hosts/drive/words.h"

#include <map>

namespace pasture::drive {
namespace {

// Turns one line of text into a command, or into nothing when a part of it does not fit. The first
// word picks a signal, a touch phase or a parser of its own. The parsers share one Words object
// and take their words from it in turn, so the order of the reads is the grammar. None of them has
// to look for surplus words, because parseCommand does that once at the end.
constexpr double longestWait = 24 * 60 * 60;

const std::map<std::string_view, Signal> signals{
    {"cancel", Signal::Cancel},
    {"back", Signal::Back},
    {"background", Signal::Background},
    {"foreground", Signal::Foreground},
    {"context-lost", Signal::ContextLost},
    {"shared", Signal::Shared},
    {"tree", Signal::Tree},
};

const std::map<std::string_view, Touch::Phase> phases{
    {"down", Touch::Phase::Down},
    {"move", Touch::Phase::Move},
    {"up", Touch::Phase::Up},
};

std::optional<Command> parseActivity(int number, Words& words) {
    if (words.atEnd()) {
        return Open{routes::activity(number)};
    }
    const std::string_view pick = words.next();
    if (pick != "1" && pick != "2") {
        return std::nullopt;
    }
    return Open{
        routes::activity(number, pick == "1" ? routes::Alternative::First : routes::Alternative::Second)};
}

std::optional<Command> parseOpen(Words& words) {
    const std::string_view place = words.next();
    if (place == "title" || place == "rhyme") {
        return Open{place == "title" ? routes::title : routes::rhyme};
    }
    // Title and rhyme have returned by now, so a number after them is left over and fails the
    // line.
    const std::optional<int> number = words.number<int>();
    if (place == "hub" && number) {
        return Open{routes::hub(*number)};
    }
    if (place == "activity" && number) {
        return parseActivity(*number, words);
    }
    return std::nullopt;
}

std::optional<Command> parseWait(Words& words) {
    const std::optional<double> seconds = words.number<double>();
    if (!seconds || *seconds < 0 || *seconds > longestWait) {
        return std::nullopt;
    }
    // Rounds to the nearest tick: at 60 ticks a second, 0.51 seconds is 30.6 and so 31 ticks.
    return Wait{std::lround(*seconds * engine::ticksPerSecond)};
}

std::optional<Command> parseTouch(Touch::Phase phase, Words& words) {
    const std::optional<float> x = words.number<float>();
    const std::optional<float> y = words.number<float>();
    // A missing finger means 0, but one that is present and unreadable fails the command.
    const std::optional<int> finger = words.atEnd() ? 0 : words.number<int>();
    if (!x || !y || !finger) {
        return std::nullopt;
    }
    return Touch{phase, {*x, *y}, *finger};
}

std::optional<Command> parseStart(Words& words) {
    const std::string_view verb = words.next();
    if (const auto signal = signals.find(verb); signal != signals.end()) {
        return signal->second;
    }
    if (const auto phase = phases.find(verb); phase != phases.end()) {
        return parseTouch(phase->second, words);
    }
    if (verb == "open") {
        return parseOpen(words);
    }
    if (verb == "wait") {
        return parseWait(words);
    }
    if (verb == "banner") {
        return Banner{std::string(words.rest())};
    }
    // A shot needs a file name, whereas a banner's text may be empty.
    if (verb == "shot" && !words.atEnd()) {
        return Shot{std::string(words.rest())};
    }
    return std::nullopt;
}

} // namespace

std::optional<Command> parseCommand(std::string_view line) {
    Words words(line);
    std::optional<Command> command = parseStart(words);
    if (!words.atEnd()) {
        // "back 3" is read as the signal "back", then dropped here because "3" is left.
        command.reset();
    }
    return command;
}

} // namespace pasture::drive
