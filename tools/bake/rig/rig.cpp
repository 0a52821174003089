// Reads a rig file, one command a line.
#include "tools/bake/rig/rig.h"

#include <algorithm>
#include <array>

namespace bake::rig {
namespace {

// In seconds. A clip of exactly this length is still accepted.
constexpr double longestClip = 60;

// The caller must know that the word exists; for settings, the count in readCommand sees to it.
std::optional<float> numberAt(const Line& line, std::size_t index) {
    return parseNumber(line.words[index].text);
}

bool readPositive(const Line& line, float& value) {
    // A word that is no number becomes 0 and so fails the same test as a zero or a negative one.
    value = numberAt(line, 1).value_or(0);
    return value > 0;
}

bool readPoint(const Line& line, std::size_t index, engine::Vec2& point) {
    const std::optional<float> x = numberAt(line, index);
    const std::optional<float> y = numberAt(line, index + 1);
    point = {x.value_or(0), y.value_or(0)};
    return x && y;
}

bool readNames(const Line& line, std::vector<std::string>& names) {
    for (const Word& word : std::span(line.words).subspan(1)) {
        // Names are appended, so repeated lines add up, and a skeleton's names join the shared
        // ones.
        names.push_back(word.text);
    }
    return true;
}

bool readDrawing(const Line& line, Rig& rig) {
    rig.drawing = line.words[1].text;
    return true;
}

bool readFacing(const Line& line, Rig& rig) {
    // "right" and "front" both clear the flag, so a skeleton can overrule a shared "left".
    rig.facesLeft = line.has("left");
    return rig.facesLeft || line.has("right") || line.has("front");
}

bool readMirror(const Line& /*line*/, Rig& rig) {
    // There is no word to turn this off, so a mirror among the shared lines holds for every
    // skeleton.
    rig.shipping.mirror = true;
    return true;
}

bool readSwaps(const Line& line, Rig& rig) {
    return std::ranges::all_of(std::span(line.words).subspan(1), [&rig](const Word& word) {
        const std::vector<std::string> colours = split(word.text, ":");
        // The pair is stored before its form is checked. That does no harm, as a false result ends
        // the whole parse.
        rig.swaps.emplace_back(colours.front(), colours.back());
        return colours.size() == 2;
    });
}

bool readChanges(const Line& line, Rig& rig) {
    return std::ranges::all_of(std::span(line.words).subspan(1), [&rig](const Word& word) {
        // For hat.fill=#fff the key "hat.fill" gives the id "hat" and the attribute "fill". An id
        // with a dot in it makes three pieces and is refused.
        const std::vector<std::string> target = split(word.key, ".");
        rig.changes.push_back({.id = target.front(), .attribute = target.back(), .value = word.text});
        return target.size() == 2;
    });
}

// A skeleton's own locator takes the place of a shared one of the same name.
bool readLocator(const Line& line, Rig& rig) {
    // An option left out takes its default text and always parses; one that is given but is no
    // number leaves this empty and fails the line at the end.
    const std::optional<float> scale = parseNumber(line.option("scale").value_or("1"));
    const std::optional<float> rotation = parseNumber(line.option("rotation").value_or("0"));
    std::erase_if(rig.locators, [&line](const Locator& old) { return old.name == line.words[1].text; });
    rig.locators.push_back({.name = line.words[1].text,
                            .part = line.words[2].text,
                            .scale = scale.value_or(1),
                            .rotation = rotation.value_or(0)});
    return readPoint(line, 3, rig.locators.back().place) && scale && rotation;
}

bool readSlot(const Line& line, Rig& rig) {
    rig.slots.push_back({.shipped = line.words[1].text, .part = line.words[2].text});
    return true;
}

bool readReach(const Line& line, Rig& rig) {
    rig.reaches.push_back({line.words[1].text, line.words[2].text, line.words[3].text});
    return true;
}

bool readSkin(const Line& line, Rig& rig) {
    // The reference stays good because the loop below grows only the skin's own swaps, not the
    // list of skins.
    SkinRecipe& skin = rig.skins.emplace_back(SkinRecipe{.name = line.words[1].text});
    return std::ranges::all_of(std::span(line.words).subspan(2), [&skin](const Word& word) {
        // For eye=open:shut the part is "eye", `from` is "open" and `to` is "shut".
        const std::vector<std::string> looks = split(word.text, ":");
        skin.swaps.push_back({.part = word.key, .from = looks.front(), .to = looks.back()});
        return looks.size() == 2;
    });
}

struct Setting {
    std::string_view name;
    std::string_view arguments;
    // Words needed after the command itself. The readers index the words without checking, so this
    // must cover each one they use unasked.
    std::size_t fewest = 1;
    // False makes readCommand report `arguments` as what was expected.
    bool (*read)(const Line&, Rig&);
};

// `clip`, `always` and `pose` are not listed, since their parsers return errors of their own. The
// lambdas capture nothing, which lets them turn into plain function pointers.
constexpr std::array<Setting, 15> settings{{
    {"drawing", "FILE", 1, readDrawing},
    {"kind", "LIBRARY...", 1, [](const Line& line, Rig& rig) { return readNames(line, rig.kinds); }},
    {"facing", "left|right|front", 1, readFacing},
    {"resolution", "PIXELS", 1,
     [](const Line& line, Rig& rig) { return readPositive(line, rig.resolution); }},
    {"scale", "FACTOR", 1, [](const Line& line, Rig& rig) { return readPositive(line, rig.shipping.scale); }},
    {"mirror", "", 0, readMirror},
    {"shift", "X Y", 2, [](const Line& line, Rig& rig) { return readPoint(line, 1, rig.shipping.shift); }},
    {"swap", "#OLD:#NEW...", 1, readSwaps},
    {"set", "ID.ATTRIBUTE=VALUE...", 1, readChanges},
    {"without", "PART...", 1, [](const Line& line, Rig& rig) { return readNames(line, rig.without); }},
    {"only", "PART...", 1, [](const Line& line, Rig& rig) { return readNames(line, rig.only); }},
    {"locator", "NAME PART X Y [scale=FACTOR] [rotation=DEGREES]", 4, readLocator},
    {"slot", "NAME PART", 2, readSlot},
    {"reach", "UPPER LOWER TARGET", 3, readReach},
    {"skin", "NAME PART=LOOK:LOOK...", 2, readSkin},
}};

// A later clip takes a name away from an earlier one, so that a skeleton can replace a shared clip.
Error readClip(const Line& line, Rig& rig) {
    ClipRecipe clip;
    std::size_t next = 1;
    // The quoted words are the names, and the first unquoted one is the length. In clip "walk"
    // "run" 1.2 the names are words 1 and 2, `next` stops at 3 and the layers start at word 4.
    for (; next < line.words.size() && line.words[next].quoted; ++next) {
        clip.names.push_back(line.words[next].text);
        for (ClipRecipe& earlier : rig.clips) {
            std::erase(earlier.names, clip.names.back());
        }
    }
    // A missing or unreadable length becomes 0 and is refused below.
    clip.seconds = next < line.words.size() ? parseNumber(line.words[next].text).value_or(0) : 0;
    if (clip.names.empty() || clip.seconds <= 0 || clip.seconds > longestClip) {
        return line.error("expected: clip \"NAME\"... SECONDS LAYER...");
    }
    // Clips that have lost their last name can no longer be asked for, so they go.
    std::erase_if(rig.clips, [](const ClipRecipe& earlier) { return earlier.names.empty(); });
    rig.clips.push_back(std::move(clip));
    return parseLayers(line, next + 1, rig.clips.back().layers);
}

Error readCommand(const Line& line, Rig& rig) {
    const std::string& command = line.words[0].text;
    if (command == "clip") {
        return readClip(line, rig);
    }
    if (command == "always" || command == "pose") {
        return parseLayers(line, 1, command == "pose" ? rig.pose : rig.always);
    }
    const auto* const setting = std::ranges::find(settings, command, &Setting::name);
    if (setting == settings.end()) {
        return line.error("\"" + command + "\" is no command, and no line of a motion");
    }
    // The command counts as a word, so `slot` with its minimum of 2 needs at least three. The
    // count is tested first, which keeps the reader from running past the end.
    if (line.words.size() <= setting->fewest || !setting->read(line, rig)) {
        return line.error("expected: " + command + ' ' + std::string(setting->arguments));
    }
    return {};
}

} // namespace

Result<std::vector<Rig>> parseRigs(const std::vector<Line>& lines) {
    Rig shared;
    std::vector<Rig> rigs;
    // The motion that is still open, if any. It points into the motions of the rig being read.
    Motion* motion = nullptr;
    for (const Line& line : lines) {
        if (line.words[0].text == "skeleton" && line.words.size() == 2) {
            // Each skeleton starts as a copy of the shared lines. Those are complete by then,
            // because every later line goes to the latest skeleton.
            rigs.push_back(shared);
            rigs.back().name = line.words[1].text;
            // Adding a rig can move the others in memory, so the pointer must not outlive this
            // step.
            motion = nullptr;
            continue;
        }
        Rig& rig = rigs.empty() ? shared : rigs.back();
        // The copy of the shared rig brings its fingerprint along, so a changed shared line counts
        // for each skeleton. The skeleton line itself is not added.
        rig.fingerprint.add(line.text);
        Error error;
        if (line.words[0].text == "motion") {
            const Result<Motion*> opened =
                openMotion(line, rigs.empty() ? rig.sharedMotions : rig.ownMotions);
            if (!opened) {
                return opened.failure();
            }
            motion = *opened;
        } else if (motion != nullptr && isMotionLine(line)) {
            error = parseMotionLine(line, *motion);
        } else {
            // Any other command closes the motion, and motion lines after it are no longer taken
            // as part of it.
            motion = nullptr;
            error = readCommand(line, rig);
        }
        if (error) {
            return Failure{*error};
        }
    }
    // A file without a skeleton line gives an empty list and no error.
    return rigs;
}

} // namespace bake::rig
