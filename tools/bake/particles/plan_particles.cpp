// The particle stage: a property list for each line of each `.particles` file.
#include "tools/bake/core/plan_lines.h"
#include "tools/bake/core/property_list.h"
#include "tools/bake/stages.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>

namespace bake {
namespace {

// The `duration` of an emitter whose line has no `for`.
constexpr double endless = -1;
constexpr double sourceAlpha = 770;
constexpr double oneMinusSourceAlpha = 771;
constexpr double one = 1;
// The living move with the emitter instead of staying where they were born.
constexpr double withTheEmitter = 2;

// An option made of two numbers. Where a variance follows `~`, it may be left out.
struct Pair {
    std::string_view option;
    std::string_view separator;
    // The property that gets the number before the separator; `second` names the one for the
    // number after it.
    const char* first;
    const char* second;
    // Stands in for the first number when the line lacks the option. The second is then 0.
    double fallback = 0;
};

// `checkWords` accepts the options named here and `addPair` writes them, so a new row is all that
// another option of two numbers needs. `addEmission` relies on the rows for `life` and `size`.
constexpr auto pairs = std::to_array<Pair>({
    {"life", "~", "particleLifespan", "particleLifespanVariance"},
    {"angle", "~", "angle", "angleVariance", 90},
    {"speed", "~", "speed", "speedVariance"},
    {"outward", "~", "radialAcceleration", "radialAccelVariance"},
    {"swirl", "~", "tangentialAcceleration", "tangentialAccelVariance"},
    {"size", "~", "startParticleSize", "startParticleSizeVariance"},
    {"end-size", "~", "finishParticleSize", "finishParticleSizeVariance", -1},
    {"turn", "~", "rotationStart", "rotationStartVariance"},
    {"end-turn", "~", "rotationEnd", "rotationEndVariance"},
    {"spread", ",", "sourcePositionVariancex", "sourcePositionVariancey"},
    {"gravity", ",", "gravityx", "gravityy"},
});

// Options that `addColours` and `addEmission` read for themselves. One missing from this list
// would be refused by `checkWords`.
constexpr auto otherOptions = std::to_array<std::string_view>({"rate", "for", "colour", "end-colour"});

// `life=2~0.5` sets the lifespan to 2 and its variance to 0.5, and `life=2` sets the variance to
// 0. `spread=10` fails, because only a `~` pair may leave out its second number.
Error addPair(PropertyList& list, const Pair& pair, const Line& line) {
    const std::optional<std::string> text = line.option(pair.option);
    auto numbers = text ? parseNumbers(*text, pair.separator) : std::vector{pair.fallback, 0.0};
    if (numbers && numbers->size() == 1 && pair.separator == "~") {
        numbers->push_back(0);
    }
    if (!numbers || numbers->size() != 2) {
        return std::string(pair.option) + " must look like 30" + std::string(pair.separator) + '5';
    }
    list[pair.first] = numbers->front();
    list[pair.second] = numbers->back();
    return {};
}

// Takes one byte at a time from the low end, so the channels are listed in reverse. `#ff800040`
// gives alpha 64 / 255, about 0.25, then blue 0, green 128 / 255, about 0.5, and red 1.
Error addChannels(PropertyList& list, const std::string& key, std::string_view colour) {
    constexpr std::string_view form = "#rrggbbaa";
    std::uint32_t bits = 0;
    const char* const end = colour.data() + colour.size();
    // The length is tested first, so that the characters read after it exist. A stop before `end`
    // means that one of the eight was not a hexadecimal digit.
    if (colour.size() != form.size() || colour[0] != '#' ||
        std::from_chars(&colour[1], end, bits, 16).ptr != end) {
        return "a colour must look like " + std::string(form);
    }
    for (const char* channel : {"Alpha", "Blue", "Green", "Red"}) {
        list[key + channel] = (bits & 255U) / 255.0;
        bits >>= 8U;
    }
    return {};
}

// The part after a `~` is the variance, in the same form as the colour. Without the mark `substr`
// yields the whole text, and the variance is 0 in all four channels.
Error addColour(PropertyList& list, const std::string& key, const std::string& text) {
    const std::size_t mark = text.find('~');
    if (Error error = addChannels(list, key, text.substr(0, mark))) {
        return error;
    }
    return addChannels(list, key + "Variance",
                       mark == std::string::npos ? "#00000000" : text.substr(mark + 1));
}

Error addColours(PropertyList& list, const Line& line) {
    const std::string start = line.option("colour").value_or("#ffffffff");
    if (Error error = addColour(list, "startColor", start)) {
        return error;
    }
    // Without `end-colour` the whole text of the start is used again, its variance included, so
    // the colour does not change over a particle's life.
    return addColour(list, "finishColor", line.option("end-colour").value_or(start));
}

// The game derives the rate from how many particles live at once.
Error addEmission(PropertyList& list, const Line& line) {
    // A missing rate and an unreadable one both become 0, which the test below refuses.
    const double rate = parseNumber(line.option("rate").value_or("")).value_or(0);
    // `addPair` must have filled in the lifespan and size by now. A key not yet there would be
    // inserted as 0, and every line would be refused.
    const double life = std::get<double>(list["particleLifespan"]);
    if (rate <= 0 || life <= 0 || std::get<double>(list["startParticleSize"]) <= 0) {
        return "rate, life and size must be numbers above 0";
    }
    const std::optional<std::string> duration = line.option("for");
    // An unreadable `for` turns into `endless`, which is below 0. As the option is present, the
    // next test refuses it together with 0 and negative numbers.
    const double seconds = parseNumber(duration.value_or("")).value_or(endless);
    if (duration && seconds <= 0) {
        return "for must be a number of seconds";
    }
    // A rate of 10 and a life of 2.5 give 25 particles. A rate of 0.1 and a life of 1 would round
    // to 0, and is raised to 1.
    list["maxParticles"] = std::max(1.0, std::round(rate * life));
    list["duration"] = seconds;
    return {};
}

// Guarantees the two leading plain words that the later steps index without looking. After them
// come only the flags `glow` and `follow`, or options from the two tables.
Error checkWords(const Line& line) {
    if (line.words.size() < 2 || !line.words[0].key.empty() || !line.words[1].key.empty()) {
        return "expected a name and a picture";
    }
    for (const Word& word : std::span(line.words).subspan(2)) {
        const bool known = word.key.empty() ? word.text == "glow" || word.text == "follow"
                                            : std::ranges::count(pairs, word.key, &Pair::option) != 0 ||
                                                  std::ranges::count(otherOptions, word.key) != 0;
        if (!known) {
            return "unknown option \"" + (word.key.empty() ? word.text : word.key) + '"';
        }
    }
    return {};
}

// The picture must come from the manifest beside the source, so `farm.particles` looks in
// `farm.pictures`. Names are compared as written there, before any frame number is filled in. A
// manifest that cannot be read gives the same error as a missing name.
Error checkPicture(const Line& line) {
    const Path manifest = Path(line.file).replace_extension(".pictures");
    const Result<std::vector<Line>> pictures = readManifest(manifest);
    const std::string& name = line.words[1].text;
    if (pictures &&
        std::ranges::any_of(*pictures, [&](const Line& made) { return made.words[0].text == name; })) {
        return {};
    }
    return manifest.string() + " does not make \"" + name + '"';
}

Error planEmitter(Plan& plan, const Line& line) {
    // The order matters: `checkPicture` reads the second word, which `checkWords` has shown to be
    // there.
    for (const auto check : {checkWords, checkPicture}) {
        if (Error error = check(line)) {
            return error;
        }
    }
    PropertyList list{{"emitterType", 0.0},
                      {"textureFileName", line.words[1].text},
                      {"blendFuncSource", sourceAlpha},
                      {"blendFuncDestination", line.has("glow") ? one : oneMinusSourceAlpha}};
    // Without the flag the property is left out of the list altogether.
    if (line.has("follow")) {
        list["positionType"] = withTheEmitter;
    }
    for (const Pair& pair : pairs) {
        if (Error error = addPair(list, pair, line)) {
            return error;
        }
    }
    // These come after the pairs because `addEmission` reads values that the pairs have put in the
    // list.
    for (const auto add : {addColours, addEmission}) {
        if (Error error = add(list, line)) {
            return error;
        }
    }
    // The first word becomes the file name as it stands, so the line has to spell out any
    // extension.
    plan.jobs.push_back(propertyListJob(plan, line.file, line.words[0].text, list));
    return {};
}

} // namespace

void planParticles(Plan& plan) {
    planLines(plan, ".particles", [&](const Line& line) { return planEmitter(plan, line); });
}

} // namespace bake
