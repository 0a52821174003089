// Reads motions and layers, and runs a smooth curve through a movement's values.
#include "tools/bake/rig/motion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace bake::rig {
namespace {

// Turns manifest lines into motions and samples their curves. parseMotions takes the lines in
// order: openMotion adds an entry, and the lines after it pass isMotionLine and go to
// parseMotionLine, which appends layers or one Movement to that entry. cutSuffix takes times,
// units and strengths off the end of a word, so the order in which the parsers cut fixes how a
// word has to be written. Movement::valueAt and looksAt read the finished keys and rely on what
// parseKeys ensures: at least one key, and times in order.
struct ChannelName {
    std::string_view name;
    Channel channel;
};

constexpr std::array<ChannelName, 10> channelNames{{{"right", Channel::Right},
                                                    {"up", Channel::Up},
                                                    {"forward", Channel::Forward},
                                                    {"turn", Channel::Turn},
                                                    {"pitch", Channel::Pitch},
                                                    {"lift", Channel::Lift},
                                                    {"scale", Channel::Scale},
                                                    {"width", Channel::Width},
                                                    {"height", Channel::Height},
                                                    {"show", Channel::Show}}};

// A lag of this much or more is meant as a change of step, as between two legs.
constexpr double longestTrail = 0.25;

// Removes the last `mark` and what follows it, and gives what followed.
std::optional<std::string> cutSuffix(std::string& text, char mark) {
    const std::size_t at = text.rfind(mark);
    if (at == std::string::npos) {
        // No mark at all differs from a mark with nothing after it, which gives an empty string.
        // parseChannel needs this: right is in Drawing units, right% in CharacterPercent and
        // right%part in PartPercent.
        return std::nullopt;
    }
    std::string suffix = text.substr(at + 1);
    text.erase(at);
    return suffix;
}

std::optional<Movement> parseChannel(std::string word) {
    const std::optional<std::string> unit = cutSuffix(word, '%');
    const auto* const found = std::ranges::find(channelNames, word, &ChannelName::name);
    if (found == channelNames.end() || (unit && !unit->empty() && *unit != "part")) {
        return std::nullopt;
    }
    const Unit percent = unit == "part" ? Unit::PartPercent : Unit::CharacterPercent;
    return Movement{.channel = found->channel, .unit = unit ? percent : Unit::Drawing};
}

// Keys without a time share out the gap between their neighbours.
std::vector<double> spreadTimes(std::vector<std::optional<double>> given) {
    // With both ends filled in, the search below is sure to meet a time. A single key is front and
    // back at once and gets 0 if it has no time, as the front is filled first.
    given.front() = given.front().value_or(0);
    given.back() = given.back().value_or(1);
    std::vector<double> times{*given.front()};
    for (std::size_t key = 1; key < given.size(); ++key) {
        std::size_t next = key;
        while (!given[next]) {
            ++next;
        }
        // For 0, none, none, 1 the second key goes a third of the way to 1, the third goes half of
        // what is left, to 2/3, and the last takes its own time, as its fraction is 1.
        times.push_back(std::lerp(times.back(), *given[next], 1 / static_cast<double>(next - key + 1)));
    }
    return times;
}

Error parseKeys(const Line& line, Movement& movement) {
    std::vector<std::optional<double>> times;
    for (const Word& word : std::span(line.words).subspan(2)) {
        if (word.key == "lag" || word.text == "linear") {
            continue;
        }
        std::string text = word.text;
        const std::optional<std::string> time = cutSuffix(text, '@');
        const std::optional<double> value = parseNumber(text);
        times.push_back(time ? parseNumber(*time) : std::nullopt);
        // Looks are names, so for Show a word need not be a number; the 0 then stored in values is
        // a filler.
        if (!word.key.empty() || (time && !times.back()) || (!value && movement.channel != Channel::Show)) {
            return line.error("cannot read the value " + word.text);
        }
        movement.values.push_back(value.value_or(0));
        movement.looks.push_back(split(text, "/"));
    }
    if (times.empty()) {
        return line.error("there are no values");
    }
    // Two looks without times get 0, 0.5 and 1, so a Show movement has one more time than it has
    // looks.
    if (movement.channel == Channel::Show) {
        times.emplace_back(); // the last look lasts as long as the others
    }
    movement.times = spreadTimes(times);
    return std::ranges::is_sorted(movement.times) ? Error{} : line.error("the times are out of order");
}

bool parseWindow(std::string& text, Layer& layer) {
    const std::optional<std::string> window = cutSuffix(text, '@');
    const auto ends = parseNumbers(window.value_or("0-1"), "-");
    if (!ends || ends->size() != 2) {
        return false;
    }
    layer.from = ends->front();
    layer.to = ends->back();
    return layer.from < layer.to;
}

std::optional<Layer> parseLayer(const Word& word) {
    Layer layer;
    std::string text = word.text;
    const auto takeEaseOut = [&] {
        if (text.ends_with('>')) {
            layer.easesOut = true;
            text.pop_back();
        }
    };
    // Take >walk*0.5:2>@0.2-0.8 as an example: the window is cut first, then the last > sets
    // easesOut, then come 2 rounds and strength 0.5, and the leading > sets easesIn, which leaves
    // walk. Rounds are cut before strength, so they have to be written after it.
    takeEaseOut();
    if (!parseWindow(text, layer) || text.empty()) {
        return std::nullopt;
    }
    if (!word.key.empty()) {
        layer.pick = {.parts = {word.key}, .times = {0}, .looks = {split(text, "/")}};
        return layer;
    }
    // The words on and off are not looks of the part but a switch that the function show
    // understands, so +hat shows a part and -hat hides it.
    if (text.front() == '+' || text.front() == '-') {
        layer.pick = {.parts = {text.substr(1)}, .times = {0}, .looks = {{text[0] == '+' ? "on" : "off"}}};
        return layer;
    }
    takeEaseOut();
    const std::optional<double> rounds = parseNumber(cutSuffix(text, ':').value_or("0"));
    const std::optional<double> strength = parseNumber(cutSuffix(text, '*').value_or("1"));
    takeEaseOut();
    layer.easesIn = text.starts_with('>');
    layer.motion = text.substr(layer.easesIn ? 1 : 0);
    layer.rounds = static_cast<int>(rounds.value_or(0));
    layer.strength = strength.value_or(0);
    return rounds && strength ? std::optional(layer) : std::nullopt;
}

double slopeAfter(const Movement& movement, std::size_t key) {
    const double span = movement.times[key + 1] - movement.times[key];
    return span > 0 ? (movement.values[key + 1] - movement.values[key]) / span : 0;
}

// Level at every peak and rest, so that the curve never overshoots a value. A closed curve passes its other
// keys half as fast again, which makes 0 1 0 -1 0 all but a sine wave.
double tangentAt(const Movement& movement, std::size_t key) {
    const std::size_t last = movement.values.size() - 1;
    const bool closed = movement.values.front() == movement.values.back();
    if (!closed && (key == 0 || key == last)) {
        return 0;
    }
    // The ends of a closed curve are one point, so the first key takes its slope before from the
    // last stretch, and the last key its slope after from the first.
    const double before = slopeAfter(movement, key == 0 ? last - 1 : key - 1);
    const double after = slopeAfter(movement, key == last ? 0 : key);
    // The harmonic mean of the slopes: 1 and 3 give 1.5, or 2.25 on a closed curve. Level slopes
    // and those of opposite sign give 0 first, so the sum divided by is not zero.
    return before * after <= 0 ? 0 : (closed ? 3 : 2) * before * after / (before + after);
}

} // namespace

double Movement::valueAt(double time, bool cyclic) const {
    if (cyclic || std::abs(lag) >= longestTrail) {
        // Wraps the delayed time into one round: time 0.1 with a lag of 0.25 gives -0.15, then
        // 0.85. Without a lag nothing is wrapped, so time 1 still reads the last key and not the
        // first.
        time -= lag == 0 ? 0 : lag + std::floor(time - lag);
    } else {
        // The sine is 0 at both ends, so these stay put, while time 0.5 with a lag of 0.1 reads
        // 0.4. For lags under a quarter the bent time never runs backwards, as its rate stays
        // above 1 - 0.25 pi, about 0.21.
        time -= lag * std::sin(std::numbers::pi * time);
    }
    // Past this test there is a key on either side of the time, so key + 1 exists and the span is
    // above zero even where keys share a time.
    if (time <= times.front() || time >= times.back()) {
        return time <= times.front() ? values.front() : values.back();
    }
    const std::size_t key = std::ranges::upper_bound(times, time) - times.begin() - 1;
    const double span = times[key + 1] - times[key];
    const double t = (time - times[key]) / span;
    if (linear) {
        return std::lerp(values[key], values[key + 1], t);
    }
    const double bend = (1 - t) * tangentAt(*this, key) - t * tangentAt(*this, key + 1);
    // A cubic Hermite curve: the first term eases from value to value, and the second adds the
    // tangents and vanishes at both keys.
    return std::lerp(values[key], values[key + 1], t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

std::span<const std::string> Movement::looksAt(double time) const {
    const std::size_t begun = std::ranges::upper_bound(times, time) - times.begin();
    // At time 1 the extra end time has been counted too, so the limit keeps the last look.
    return begun == 0 ? std::span<const std::string>{} : looks[std::min(begun, looks.size()) - 1];
}

Error parseLayers(const Line& line, std::size_t first, std::vector<Layer>& layers) {
    for (const Word& word : std::span(line.words).subspan(first)) {
        std::optional<Layer> layer = parseLayer(word);
        if (!layer) {
            return line.error("cannot read the layer " + word.text);
        }
        layer->origin = line.error("");
        if (layer->pick) {
            layer->pick->origin = layer->origin;
        }
        layers.push_back(std::move(*layer));
    }
    return {};
}

bool isMotionLine(const Line& line) {
    return line.words[0].text == "with" || (line.words.size() > 2 && parseChannel(line.words[1].text));
}

Result<Motion*> openMotion(const Line& line, Motions& motions) {
    const std::optional<double> every = parseNumber(line.option("every").value_or("0"));
    if (line.words.size() < 2 || !every) {
        return Failure{line.error("expected: motion NAME [every=SECONDS]")};
    }
    // A std::map does not move its entries, so the pointer given out stays good while more motions
    // are added.
    const auto [entry, isNew] = motions.try_emplace(line.words[1].text, Motion{.every = *every});
    if (!isNew) {
        return Failure{line.error("there is already a motion " + entry->first)};
    }
    return &entry->second;
}

Error parseMotionLine(const Line& line, Motion& motion) {
    if (line.words[0].text == "with") {
        return parseLayers(line, 1, motion.layers);
    }
    // Read without a check, so isMotionLine must have accepted the line before.
    Movement movement = *parseChannel(line.words[1].text);
    const std::optional<double> lag = parseNumber(line.option("lag").value_or("0"));
    if (!lag) {
        return line.error("the lag is not a number");
    }
    movement.parts = split(line.words[0].text, ",");
    movement.origin = line.error("");
    movement.lag = *lag;
    movement.linear = line.has("linear");
    Error error = parseKeys(line, movement);
    motion.movements.push_back(std::move(movement));
    return error;
}

Result<Motions> parseMotions(const std::vector<Line>& lines) {
    Motions motions;
    Motion* open = nullptr;
    for (const Line& line : lines) {
        if (line.words[0].text == "motion") {
            const Result<Motion*> opened = openMotion(line, motions);
            if (!opened) {
                return opened.failure();
            }
            open = *opened;
        } else if (open == nullptr || !isMotionLine(line)) {
            return Failure{line.error("expected a motion, or parts, a channel and values")};
        } else if (Error error = parseMotionLine(line, *open)) {
            return Failure{*error};
        }
    }
    return motions;
}

} // namespace bake::rig
