// Reads a manifest line: its options, and the values that change from frame to frame.
#include "tools/bake/picture/picture.h"

#include <cmath>
#include <span>

namespace bake {
namespace {

// The defaults describe a line without `frames`: a single picture.
struct Frames {
    int first = 0;
    int count = 1;
};

// `3..6` gives a first number of 3 and a count of 4. The end may not lie before the start, so the
// count is at least 1.
Result<Frames> parseFrames(const std::string& text) {
    constexpr int largestNumber = 999;
    const auto ends = parseNumbers(text, "..");
    if (!ends || ends->size() != 2 || ends->front() < 0 || ends->back() < ends->front() ||
        ends->back() > largestNumber) {
        return Failure{"frames must look like 1..4"};
    }
    return Frames{static_cast<int>(ends->front()), static_cast<int>(ends->back() - ends->front()) + 1};
}

// Puts `number` in place of %d, or of %02d and the like.
Result<std::string> numbered(std::string name, int number) {
    const std::size_t mark = name.find('%');
    // A name without `%` passes `npos` on, so the one test below catches both a missing mark and a
    // missing end.
    const std::size_t end = mark == std::string::npos ? mark : name.find_first_not_of("0123456789", mark + 1);
    if (end == std::string::npos || name[end] != 'd') {
        return Failure{"a name with frames needs %d or %02d"};
    }
    // For `cow%02d` and frame 7 the mark is at 3 and the `d` at 6, so the width is 2 and the name
    // becomes `cow07`.
    const std::size_t width = end == mark + 1 ? 0 : name[end - 1] - '0';
    std::string digits = std::to_string(number);
    // The `min` keeps the unsigned subtraction from wrapping: 123 at a width of 2 gets no zeros
    // and is not cut.
    digits.insert(0, width - std::min(width, digits.size()), '0');
    return name.replace(mark, end + 1 - mark, digits);
}

// The value of "a..b" or "a|b|c" in the frame at `index`.
Result<std::string> seriesValue(const std::string& series, int index, int count) {
    if (const auto ends = parseNumbers(series, ".."); ends && ends->size() == 2) {
        // In five frames `0..10` gives 0, 2.5, 5, 7.5 and 10. A single frame takes the start, as
        // the division would be by 0.
        const double share = count == 1 ? 0 : static_cast<double>(index) / (count - 1);
        return formatNumber(std::lerp(ends->front(), ends->back(), share));
    }
    const std::vector<std::string> values = split(series, "|");
    // A list has to match the number of frames exactly, which also keeps the index below in range.
    if (std::ssize(values) != count) {
        return Failure{'{' + series + "} does not give a value for each of " + std::to_string(count) +
                       " frames"};
    }
    return values[index];
}

// Replaces each pair of braces in the word and goes on searching from there. In the middle one of
// three frames `{0..4},{5|6|7}` becomes `2,6`.
Result<std::string> valueInFrame(std::string text, int index, int count) {
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) {
            return Failure{"a { is not closed"};
        }
        Result<std::string> value = seriesValue(text.substr(open + 1, close - open - 1), index, count);
        if (!value) {
            return value;
        }
        text.replace(open, close + 1 - open, *value);
    }
    return text;
}

// Swaps are appended, so one option may hold several, parted by commas, and a repeated option adds
// to the earlier ones.
Error addSwaps(Picture& picture, const std::string& list) {
    for (const std::string& swap : split(list, ",")) {
        const std::vector<std::string> colours = split(swap, ":");
        if (colours.size() != 2) {
            return "swap must look like #aaaaaa:#bbbbbb";
        }
        picture.changes.swaps.emplace_back(colours[0], colours[1]);
    }
    return {};
}

Error applyOption(Picture& picture, const std::string& key, const std::string& value) {
    if (key.empty() && value == "flip") {
        picture.flipped = true;
    } else if (key == "size") {
        const auto sides = parseNumbers(value, "x");
        if (!sides || sides->size() != 2 || sides->front() <= 0 || sides->back() <= 0) {
            return "size must look like 568x320";
        }
        picture.width = sides->front();
        picture.height = sides->back();
    } else if (key == "density") {
        // Text that is not a number becomes 0, so the test below refuses it along with 0 itself.
        picture.density = parseNumber(value).value_or(0);
        if (picture.density <= 0) {
            return "density must be a number above 0";
        }
    } else if (key == "swap") {
        return addSwaps(picture, value);
    } else if (const std::size_t dot = key.rfind('.'); dot != std::string::npos) {
        // Splits at the last dot, so a key `body.arm.fill` gives `body.arm` and `fill`. Only keys
        // that match none of the options above get here.
        picture.changes.overrides.push_back({key.substr(0, dot), key.substr(dot + 1), value});
    } else if (key != "frames") {
        // `frames` passes without effect, because `parsePictures` has already read it. A plain
        // word has no key, so the message shows its text instead.
        return "unknown option \"" + (key.empty() ? value : key) + '"';
    }
    return {};
}

// Expects at least two words, which `parsePictures` has checked. It works on a copy of them, since
// the next frame needs the braces in `line` again.
Result<Picture> parseFrame(const Line& line, const std::string& name, int index, int count) {
    std::vector<Word> words(line.words.begin() + 1, line.words.end());
    for (Word& word : words) {
        // Braces are filled in before any option is read, so the artboard and every value can
        // change by frame, but the keys cannot.
        const Result<std::string> value = valueInFrame(word.text, index, count);
        if (!value) {
            return value.failure();
        }
        word.text = *value;
    }
    Picture picture{.name = name, .artboard = words.front().text == "-" ? "" : words.front().text};
    for (const Word& option : std::span(words).subspan(1)) {
        if (Error error = applyOption(picture, option.key, option.text)) {
            return Failure{*error};
        }
    }
    // `applyOption` refuses a width of 0, so a 0 here means that no `size` was given. An artboard
    // of `-` leaves nothing else to take one from.
    if (picture.artboard.empty() && picture.width == 0) {
        return Failure{"an empty picture needs a size"};
    }
    return picture;
}

} // namespace

Result<std::vector<Picture>> parsePictures(const Line& line) {
    if (line.words.size() < 2 || !line.words[0].key.empty() || !line.words[1].key.empty()) {
        return Failure{"expected a name and an artboard"};
    }
    const std::optional<std::string> series = line.option("frames");
    const Result<Frames> frames = series ? parseFrames(*series) : Frames{};
    if (!frames) {
        return frames.failure();
    }
    std::vector<Picture> pictures;
    for (int index = 0; index < frames->count; ++index) {
        const std::string& pattern = line.words[0].text;
        // The name gets the frame's own number, while the values go by the index from 0. With
        // `frames=3..6` the first picture is numbered 3 but takes the first value of each series.
        // Without `frames` the name is used unchanged, even with a `%` in it.
        const Result<std::string> name = series ? numbered(pattern, frames->first + index) : pattern;
        Result<Picture> picture = name ? parseFrame(line, *name, index, frames->count) : name.failure();
        if (!picture) {
            // One bad frame fails the whole line, so a caller never gets only some of its
            // pictures.
            return picture.failure();
        }
        pictures.push_back(std::move(*picture));
    }
    return pictures;
}

} // namespace bake
