// The narrator's lines and the sounds of the tools.
#include "game/bath/bath.h"
#include "game/bath/stages/stage.h"

namespace pasture::bath {
namespace {

constexpr float voiceGateSeconds = 2;
constexpr float praiseAfter = 2;
// Between the praise for the last stage and the closing line.
constexpr float pauseBeforeLastWords = 2;

} // namespace

void Bath::speak(const std::vector<Line>& lines, float wait) {
    std::vector<Action> steps = listOf(delay(wait));
    for (const Line& line : lines) {
        steps.push_back(CCSoundAction::create(line.file, line.seconds));
    }
    run(sequence(std::move(steps)));
}

void Bath::say(const Line& line) {
    if (line.seconds > 0) {
        speak({line});
    } else if (!line.file.empty()) {
        audio().playEffect(line.file);
    }
}

bool Bath::sayThroughGate(std::string_view file) {
    if (isGated() && !voiceGate.pass(voiceGateSeconds)) {
        return false;
    }
    say({file});
    return true;
}

// However quickly the child has worked, the finished bath is praised: behind a shut gate the words wait.
void Bath::sayLastWords(std::string_view praise) {
    voiceGate.passWhenOpen(voiceGateSeconds, [this, praise] {
        say({praise});
        speak(plan.finale.lines, pauseBeforeLastWords);
    });
}

void Bath::TapSound() const {
    for (const std::string_view file : plan.tools.tapSounds) {
        audio().playEffect(file);
    }
}

// A tool without a prompt shuts the gate all the same.
bool Bath::prompt(const Step& step) {
    if (!voiceGate.isOpen()) {
        return false;
    }
    if (step.prompts.empty()) {
        return sayThroughGate({});
    }
    const bool first = step.prompts.size() == 1 || dice().next() % 2 == 1;
    return sayThroughGate(first ? step.prompts.front() : step.prompts.back());
}

void Bath::praiseSoon() {
    if (!isGated()) {
        scheduleOnce(&Bath::Appriciation, praiseAfter);
    }
}

// It goes by whichever tool is in the hand by now.
void Bath::Appriciation() {
    if (selectedTool != nullptr && !selectedTool->praise().empty()) {
        praiseSound = audio().playEffect(selectedTool->praise());
    }
}

void Bath::startToolSound(float guard) {
    if (SfxGuard.pass(guard)) {
        scheduleOnce(&Bath::SfxSound, 0);
    }
}

void Bath::SfxSound() {
    if (selectedTool != nullptr) {
        const std::string_view file = selectedTool->step.sound;
        toolSound = selectedTool->soundLoops() ? playLoop(file) : audio().playEffect(file);
    }
}

void Bath::stopToolSound() {
    audio().stopEffect(toolSound);
    audio().stopEffect(praiseSound);
    unschedule(&Bath::SfxSound);
}

} // namespace pasture::bath
