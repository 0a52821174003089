// Writes a Festival script for a batch of lines, runs it and reads back the sound and its phones.
#include "tools/bake/sound/speech.h"

#include "tools/bake/core/manifest.h"
#include "tools/bake/core/tool.h"
#include "tools/bake/sound/studio.h"

#include <iomanip>
#include <sstream>

namespace bake::sound {
namespace {

// Turns a batch of utterances into one Scheme script, a `say` call for each, and runs it in a
// single Festival process. Every call leaves a sound file and a phone file named after the
// utterance's index, and `speak` reads them back in that order, so result 3 belongs to utterance
// 3. `say` puts its pace in front of the saved `voice-params`, so one line's pace does not carry
// over to the next. The first failure ends the whole batch.
constexpr std::string_view prologue = R"scheme(
(voice_cmu_us_slt_arctic_hts)
(define voice-params hts_engine_params)
(define (say text pace file)
  (set! hts_engine_params (cons (list "-r" pace) voice-params))
  (let ((utterance (SynthText text)))
    (utt.save.wave utterance (string-append file ".raw") 'raw)
    (utt.save.segs utterance (string-append file ".phones"))))
)scheme";

// After a line with "#", each line is the phone's end, a colour and its name.
std::vector<Phone> parsePhones(const std::string& text) {
    std::istringstream lines(text.substr(text.find('#') + 1));
    std::vector<Phone> phones;
    // Kept across rounds, because only ends are listed: ends of 0.2 and 0.35 give phones from 0 to
    // 0.2 and from 0.2 to 0.35.
    Phone phone;
    int colour = 0;
    while (lines >> phone.end >> colour >> phone.name) {
        phones.push_back(phone);
        phone.start = phone.end;
    }
    return phones;
}

Result<Speech> readSpeech(const std::string& stem) {
    const Result<Clip> clip = readPcm(stem + ".raw");
    if (!clip) {
        return clip.failure();
    }
    const Result<std::string> phones = readFile(stem + ".phones");
    if (!phones) {
        return phones.failure();
    }
    return Speech{*clip, parsePhones(*phones)};
}

} // namespace

Result<std::vector<Speech>> speak(const std::vector<Utterance>& utterances) {
    const ScratchFolder scratch;
    const auto stemOf = [&](std::size_t index) { return (scratch.path() / std::to_string(index)).string(); };

    std::ostringstream script;
    script << prologue;
    for (std::size_t i = 0; i < utterances.size(); ++i) {
        // Quoting escapes quotation marks and backslashes, so that words containing them stay
        // inside one Scheme string.
        script << "(say " << std::quoted(utterances[i].text) << ' ' << formatNumber(utterances[i].pace) << ' '
               << std::quoted(stemOf(i)) << ")\n";
    }
    const Path scriptFile = scratch.path() / "lines.scm";
    if (Error error = writeFile(scriptFile, script.str())) {
        return Failure{*error};
    }
    const Result<std::string> printed = runTool({"festival", "--batch", scriptFile});
    if (!printed) {
        return printed.failure();
    }

    std::vector<Speech> speeches;
    for (std::size_t i = 0; i < utterances.size(); ++i) {
        // A successful run does not show that every line was spoken, so each pair of files is
        // checked and a failure names its words.
        Result<Speech> speech = readSpeech(stemOf(i));
        if (!speech) {
            return Failure{"Festival did not say \"" + utterances[i].text + "\": " + speech.error()};
        }
        speeches.push_back(std::move(*speech));
    }
    return speeches;
}

} // namespace bake::sound
