// Records commands.
#include "tests/support/script.h"

#include "engine/base/frame_clock.h"
#include "hosts/drive/words.h"

#include <algorithm>
#include <array>

namespace pasture::test {
namespace {

// Keeps a play-through as lines of text that can be run again. Script::add merges waits as
// commands arrive, and fileName gives a name only to a run of one `open` followed by waits and
// touches.
bool isWaitOrTouch(const std::string& line) {
    const std::string_view verb = drive::Words(line).next();
    return verb == "wait" || verb == "down" || verb == "move" || verb == "up";
}

} // namespace

std::string exactly(float number) {
    std::array<char, 64> digits{};
    char* const first = digits.data();
    // The end pointer sets the string's length, as to_chars writes no closing zero.
    return {first, std::to_chars(first, first + digits.size(), number, std::chars_format::fixed).ptr};
}

void Script::add(const std::string& command) {
    drive::Words words(command);
    const std::string_view verb = words.next();
    if (verb == "tree" || verb == "shot") {
        // Leaving before the count is reset lets the waits on either side of a look still merge.
        return;
    }
    if (verb != "wait") {
        lines.push_back(command);
        ticksOfLastWait = 0;
        return;
    }
    if (ticksOfLastWait > 0) {
        // A count above zero means that the last line is a wait, which the longer one replaces.
        lines.pop_back();
    }
    ticksOfLastWait += std::lround(words.number<double>().value_or(0) * engine::ticksPerSecond);
    lines.push_back("wait " + exactly(static_cast<float>(ticksOfLastWait) / engine::ticksPerSecond));
}

std::string Script::text() const {
    std::string all;
    for (const std::string& line : lines) {
        all += line + "\n";
    }
    return all;
}

std::optional<std::string> Script::fileName() const {
    if (lines.empty() || !lines.front().starts_with("open ") ||
        !std::all_of(lines.begin() + 1, lines.end(), isWaitOrTouch)) {
        return std::nullopt;
    }
    std::string name = lines.front().substr(lines.front().find(' ') + 1);
    std::ranges::replace(name, ' ', '-');
    return name + ".txt";
}

} // namespace pasture::test
