// The voice of a doctor scene: the opening lines, the prompts, and the gates that keep it from gabbling.
#pragma once

#include "game/doctor/patient.h"

#include <span>

namespace pasture::doctor {

class Narrator : public Node {
public:
    explicit Narrator(const Voices& voices);

    void prompt(std::string_view file) { PromptId = audio().playEffect(file); }
    void hushVoice() const { audio().stopEffect(VoiceId); }
    void hushPrompt() const { audio().stopEffect(PromptId); }

    // The murmur of pain.
    void Remove_Arrow_Sound(std::string_view PainMurmur);
    void cheer(std::span<const std::string_view> CheerVoices);
    void startRubSound();
    void stopRubSound() const { audio().stopEffect(RubSoundId); }

private:
    void Start_Sound();
    void Second_Sound();
    // True if the gate was open. One timer opens all the gates again.
    bool pass(bool& gate, float secondsShut);
    void Remove_Arrow_Flag();

    Voices voices;
    EffectId VoiceId = 0;
    EffectId PromptId = 0;
    EffectId RubSoundId = 0;
    bool MurmurGate = false;
    bool CheerGate = false;
    bool RubSoundGate = false;
};

} // namespace pasture::doctor
