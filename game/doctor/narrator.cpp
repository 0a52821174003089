// When each line is spoken, and when it is skipped.
#include "game/doctor/narrator.h"

namespace pasture::doctor {

// Chains the opening lines by timer and limits how often murmurs, cheers and rubbing may sound.
// The opening lines and the murmur share VoiceId, so hushVoice reaches only the latest of them; a
// cheer's id is not kept.
Narrator::Narrator(const Voices& voices) : voices(voices) {
    scheduleOnce(&Narrator::Start_Sound, 1);
}

void Narrator::Start_Sound() {
    VoiceId = audio().playEffect(voices.IntroVoice);
    if (!voices.SecondVoice.empty()) {
        scheduleOnce(&Narrator::Second_Sound, voices.secondVoiceDelay);
    }
}

void Narrator::Second_Sound() {
    VoiceId = audio().playEffect(voices.SecondVoice);
}

void Narrator::Remove_Arrow_Sound(std::string_view PainMurmur) {
    if (pass(MurmurGate, 2.5F)) {
        VoiceId = audio().playEffect(PainMurmur);
    }
}

void Narrator::cheer(std::span<const std::string_view> CheerVoices) {
    if (pass(CheerGate, 2)) {
        audio().playEffect(dice().pick(CheerVoices));
    }
}

void Narrator::startRubSound() {
    if (pass(RubSoundGate, 0.5F)) {
        RubSoundId = audio().playEffect("tissue paper.mp3");
    }
}

bool Narrator::pass(bool& gate, float secondsShut) {
    if (gate) {
        return false;
    }
    gate = true;
    // Whichever call comes first opens every gate: a rub begun 1 second after a murmur can free
    // the murmur before its 2.5 seconds are over.
    scheduleOnce(&Narrator::Remove_Arrow_Flag, secondsShut);
    return true;
}

void Narrator::Remove_Arrow_Flag() {
    MurmurGate = false;
    CheerGate = false;
    RubSoundGate = false;
}

} // namespace pasture::doctor
