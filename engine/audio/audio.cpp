// Keeps the effects and the music that are playing, and their volumes.
#include "engine/audio/audio.h"

#include "engine/audio/song_player.h"
#include "engine/audio/sound_library.h"
#include "engine/base/log.h"

#include <algorithm>
#include <future>
#include <map>
#include <utility>

namespace engine {
namespace {

// A sound device can take longer to open than the first frame takes to draw, so it opens on the side.
class AwaitedSpeaker {
public:
    // For simulated output `opening` stays invalid, so get returns null without waiting.
    explicit AwaitedSpeaker(Audio::Output output) {
        if (output == Audio::Output::Device) {
            opening = std::async(std::launch::async, Speaker::openDevice);
        } else if (output == Audio::Output::Recorded) {
            opening = std::async(std::launch::async, Speaker::openRecorder);
        }
    }

    // Waits for it if need be. Null when there is none.
    [[nodiscard]] Speaker* get() {
        // A future gives its result only once and is invalid afterwards. Later calls therefore
        // skip this and return the speaker kept here, and the warning appears at most once.
        if (opening.valid()) {
            speaker = opening.get();
            if (!speaker) {
                logWarning("There is no sound device: playing in silence");
            }
        }
        return speaker.get();
    }

private:
    std::future<std::unique_ptr<Speaker>> opening;
    std::unique_ptr<Speaker> speaker;
};

void tellStopped(const std::function<void(Audio::Kind, std::string_view)>& onStop, Audio::Kind kind,
                 const Playback& sound) {
    // An effect can have run out and still be in the map, because only the next advance erases it.
    if (onStop && !sound.finished()) {
        onStop(kind, sound.file());
    }
}

} // namespace

struct Audio::State {
    // The library gets a function and not the speaker itself, so the wait for the device falls
    // where that function is first called.
    State(Assets& assets, Output output)
        : output(output), speaker(output), library(assets, [this] { return speaker.get(); }), song(library) {}

    Output output;
    // Must stay above the members that play on it. Members are destroyed in reverse order, so the
    // music, the effects, the song player and the library go before the speaker does.
    AwaitedSpeaker speaker;
    SoundLibrary library;
    SongPlayer song;
    std::map<EffectId, Playback> effects;
    std::optional<Playback> music;
    // Raised before use, so the first id is 1.
    EffectId lastId = 0;
    bool effectsHeld = false;
    float effectsVolume = 1;
    float musicVolume = 1;
};

Audio::Audio(Assets& assets, Output output) : state(std::make_unique<State>(assets, output)) {}

Audio::~Audio() = default;

void Audio::advance(float seconds) {
    // Asks for the speaker last, since get may wait. The recording comes before the clocks move,
    // while the effects that this tick erases are still held.
    if (state->output == Output::Recorded && onRecorded && state->speaker.get() != nullptr) {
        onRecorded(state->speaker.get()->record(seconds));
    }
    for (auto& [id, effect] : state->effects) {
        effect.advance(seconds);
    }
    // Erasing is what makes isPlaying false, so an effect that has just run out counts as playing
    // until the next tick.
    std::erase_if(state->effects, [](const auto& entry) { return entry.second.finished(); });
    if (state->music) {
        state->music->advance(seconds);
    }
    state->song.advance(seconds);
}

EffectId Audio::playEffect(std::string_view file, Loop loop) {
    // The id is used up even when effects are held, so no later effect can share it.
    const EffectId id = ++state->lastId;
    if (state->effectsHeld) {
        return id;
    }
    // Stored before onStart is called, so a listener that stops all effects finds this one too.
    state->effects.emplace(id, state->library.start(file, state->effectsVolume, loop));
    if (onStart) {
        onStart(Kind::Effect, file, loop);
    }
    return id;
}

// Each is taken from the playing ones before it is told of, so that whoever hears may start or stop others.
void Audio::stopEffect(EffectId id) {
    // An unknown id yields an empty node, and nothing happens.
    if (auto stopped = state->effects.extract(id)) {
        tellStopped(onStop, Kind::Effect, stopped.mapped());
    }
}

void Audio::stopAllEffects() {
    // The map is empty before anyone is told, so an effect that a listener starts goes into the
    // new map and is not stopped here.
    const std::map<EffectId, Playback> stopped = std::exchange(state->effects, {});
    for (const auto& [id, effect] : stopped) {
        tellStopped(onStop, Kind::Effect, effect);
    }
}

void Audio::pauseAllEffects() {
    // Touches only the effects there are now. One that is started afterwards plays.
    for (auto& [id, effect] : state->effects) {
        effect.setPaused(true);
    }
}

void Audio::resumeAllEffects() {
    for (auto& [id, effect] : state->effects) {
        effect.setPaused(false);
    }
}

void Audio::setEffectsVolume(float volume) {
    state->effectsVolume = std::clamp(volume, 0.0F, 1.0F);
    for (auto& [id, effect] : state->effects) {
        // Playback clamps for itself, so the raw value does here: 1.5 becomes 1 both there and in
        // the volume kept for new effects.
        effect.setVolume(volume);
    }
}

float Audio::effectsVolume() const {
    return state->effectsVolume;
}

bool Audio::isPlaying(EffectId id) const {
    return state->effects.contains(id);
}

int Audio::loopingEffectCount() const {
    // Paused loops count too.
    return static_cast<int>(
        std::ranges::count_if(state->effects, [](const auto& entry) { return entry.second.loops(); }));
}

void Audio::holdNewEffects(bool held) {
    // Effects that already play go on. Only playEffect looks at this.
    state->effectsHeld = held;
}

void Audio::playMusic(std::string_view file, Loop loop) {
    // Comes first so that listeners hear of the old music's stop before the new start. Asking for
    // the file that is already playing starts it over.
    stopMusic();
    state->music = state->library.start(file, state->musicVolume, loop);
    if (onStart) {
        onStart(Kind::Music, file, loop);
    }
}

void Audio::stopMusic() {
    if (const std::optional<Playback> stopped = std::exchange(state->music, std::nullopt)) {
        tellStopped(onStop, Kind::Music, *stopped);
    }
}

void Audio::pauseMusic() {
    if (state->music) {
        state->music->setPaused(true);
    }
}

void Audio::resumeMusic() {
    if (state->music) {
        state->music->setPaused(false);
    }
}

void Audio::setMusicVolume(float volume) {
    state->musicVolume = std::clamp(volume, 0.0F, 1.0F);
    if (state->music) {
        state->music->setVolume(volume);
    }
}

float Audio::musicVolume() const {
    return state->musicVolume;
}

bool Audio::isMusicPlaying() const {
    // Music that has run out stays in `music` until it is stopped or replaced, so being there is
    // not enough.
    return state->music && !state->music->isPaused() && !state->music->finished();
}

SongPlayer& Audio::song() {
    return state->song;
}

} // namespace engine
