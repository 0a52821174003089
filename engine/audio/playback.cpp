// The clock of a playing sound.
#include "engine/audio/playback.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Tracks how far a sound has got and when it is over. advance adds each tick to `elapsed`, and a
// voice that is ahead pulls it forward. position is worked out from `elapsed`, while finished asks
// the voice if there is one and compares with the length if not.
Playback::Playback(std::string_view file, std::optional<double> length, std::unique_ptr<Voice> voice,
                   float volume, Loop loop)
    : name(file), length(length), voice(std::move(voice)), loop(loop) {
    setVolume(volume);
    // The parameter of the same name has been moved from, so only the member tells whether there
    // is a voice. It is let go after its volume is set.
    if (this->voice) {
        this->voice->setPaused(false);
    }
}

void Playback::advance(float seconds) {
    if (paused) {
        return;
    }
    elapsed += seconds;
    if (voice) {
        voice->update();
        // The device plays on through a stall for which the game's clock is not charged.
        elapsed = std::max(elapsed, voice->secondsPlayed());
    }
}

void Playback::setVolume(float volume) {
    if (voice) {
        voice->setVolume(std::clamp(volume, 0.0F, 1.0F));
    }
}

void Playback::setPaused(bool pause) {
    // The voice hears only of changes, while `paused` also stops the clock of a sound without a
    // voice.
    if (voice && pause != paused) {
        voice->setPaused(pause);
    }
    paused = pause;
}

bool Playback::finished() const {
    if (voice) {
        return voice->finished();
    }
    // A missing length counts as 0, so such a sound is over at once unless it loops.
    return !loops() && elapsed >= length.value_or(0);
}

double Playback::position() const {
    if (!length) {
        return elapsed;
    }
    // A loop of 2 seconds is at 1 after 5 seconds. Without looping the position stays at 2.
    return loops() ? std::fmod(elapsed, *length) : std::min(elapsed, *length);
}

} // namespace engine
