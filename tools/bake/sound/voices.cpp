// Each line of a script is a job; those that are out of date are spoken together.
#include "tools/bake/sound/voices.h"

#include "tools/bake/core/manifest.h"
#include "tools/bake/sound/speech.h"
#include "tools/bake/sound/studio.h"

namespace bake::sound {
namespace {

// Turns a narrator's script into jobs that speak, polish and master one MP3 per line. planVoices
// parses the lines into a shared list and gives each good one a job. The jobs share a batch, whose
// prepare step has speakLines synthesise the chosen lines in one go. Each job then runs finishLine
// on its own entry, so the batch must be prepared first: finishLine reads the clip that speakLines
// left in the list.
constexpr double voiceLevel = -14;
constexpr double narratorPace = 0.88; // unhurried, for small listeners
constexpr double slowestTempo = 0.6;
constexpr double fastestTempo = 1.2;

// Makes the voice clear and even. It is not pitched up: that shifts its vowels too, and blurs the words.
constexpr std::string_view polish =
    "highpass 110 equalizer 3200 1q 4 compand 0.004,0.08 6:-70,-70,-42,-38,-18,-24";

struct VoiceLine {
    Line source;
    std::string name;
    Utterance utterance;
    Mastering mastering{.level = voiceLevel};
    Clip spoken; // filled by the script's batch
};

Result<VoiceLine> parseVoiceLine(const Line& line) {
    const std::vector<Word>& words = line.words;
    if (words.size() < 2 || !words[0].text.ends_with(".mp3") || !words[1].key.empty() ||
        words[1].text.empty()) {
        return Failure{line.error("expected a name that ends in .mp3 and the words to say")};
    }
    VoiceLine voice{.source = line, .name = words[0].text};
    double tempo = 1;
    for (const Word& word : std::span(words).subspan(2)) {
        // Text that is no number becomes 0, which fails both tests below and so ends in the error.
        // An option given twice keeps its last value.
        const double value = parseNumber(word.text).value_or(0);
        if (word.key == "cut" && value > 0) {
            voice.mastering.cut = value;
        } else if (word.key == "tempo" && value >= slowestTempo && value <= fastestTempo) {
            tempo = value;
        } else {
            return Failure{line.error("expected cut=SECONDS or a tempo from " + formatNumber(slowestTempo) +
                                      " to " + formatNumber(fastestTempo) + ", not " + word.text)};
        }
    }
    // Tempo is relative to the narrator's own pace: a tempo of 1.2 gives 0.88 * 1.2 = 1.056.
    voice.utterance = {.text = words[1].text, .pace = narratorPace * tempo};
    return voice;
}

Error speakLines(std::vector<VoiceLine>& lines, const std::vector<std::size_t>& chosen) {
    std::vector<Utterance> utterances;
    for (const std::size_t index : chosen) {
        utterances.push_back(lines[index].utterance);
    }
    Result<std::vector<Speech>> speeches = speak(utterances);
    if (!speeches) {
        return speeches.error();
    }
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        lines[chosen[i]].spoken = std::move((*speeches)[i].clip);
    }
    return {};
}

Error finishLine(const VoiceLine& line, const Path& output) {
    Result<Clip> clip = applyEffects(line.spoken, polish);
    if (!clip) {
        return clip.error();
    }
    trimStart(*clip);
    trimEnd(*clip);
    if (Error error = master(*clip, line.mastering, output / line.name)) {
        return "line " + std::to_string(line.source.number) + ", \"" + line.name + "\": " + *error;
    }
    return {};
}

} // namespace

void planVoices(Plan& plan, const Path& script) {
    const Result<std::vector<Line>> manifest = readManifest(script);
    if (!manifest) {
        plan.errors.push_back(manifest.error());
        return;
    }
    // The lambdas below outlive this call, so they share ownership of the list.
    const auto lines = std::make_shared<std::vector<VoiceLine>>();
    const auto batch = std::make_shared<Batch>();
    batch->prepare = [lines](const std::vector<std::size_t>& stale) { return speakLines(*lines, stale); };

    for (const Line& line : *manifest) {
        const Result<VoiceLine> voice = parseVoiceLine(line);
        if (!voice) {
            // A bad line gets no job, but the lines after it are still parsed, so one run reports
            // them all.
            plan.errors.push_back(voice.error());
            continue;
        }
        // A position stays right while the list grows, where a reference might not. Rejected lines
        // take none: if the second of three is bad, the others get 0 and 1.
        const std::size_t index = lines->size();
        lines->push_back(*voice);
        plan.jobs.push_back({
            .source = script,
            .outputs = {voice->name},
            .fingerprint = Fingerprint().add(line.text),
            .run = [lines, index, output = plan.output] { return finishLine((*lines)[index], output); },
            .batch = batch,
            .batchItem = index,
        });
    }
}

} // namespace bake::sound
