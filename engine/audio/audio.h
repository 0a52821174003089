// Sound effects and background music. Without a device everything works, in silence.
#pragma once

#include "engine/base/loop.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

class Assets;
class SongPlayer;

// Never 0 and never reused, so stopping 0 or a finished effect is harmless.
using EffectId = unsigned;

class Audio {
public:
    // `Simulated` opens no device: sounds last as long as they would, on the clock of `advance`.
    // `Recorded` mixes on that clock and hands the samples to `onRecorded`.
    enum class Output { Device, Simulated, Recorded };
    enum class Kind { Effect, Music };

    Audio(Assets& assets, Output output);
    ~Audio();

    // Once a tick.
    void advance(float seconds);

    EffectId playEffect(std::string_view file, Loop loop = Loop::No);
    void stopEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);
    [[nodiscard]] float effectsVolume() const;
    [[nodiscard]] bool isPlaying(EffectId id) const;
    [[nodiscard]] int loopingEffectCount() const;
    // While held, an effect that is asked for does not start: its id is one that has already finished.
    // For a scene on its way out, which may still move but must no longer be heard.
    void holdNewEffects(bool held);

    void playMusic(std::string_view file, Loop loop = Loop::Yes);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);
    [[nodiscard]] float musicVolume() const;
    [[nodiscard]] bool isMusicPlaying() const;

    // For the hosts. It shares the device and the clock, and none of the calls above touches it.
    [[nodiscard]] SongPlayer& song();

    // Hears of every sound that starts.
    std::function<void(Kind kind, std::string_view file, Loop loop)> onStart;
    // Hears of every sound that the game cuts off while it still plays, music that other music replaces
    // included; a sound that has run out by itself is not stopped.
    std::function<void(Kind kind, std::string_view file)> onStop;
    std::function<void(std::span<const std::int16_t> monoSamples)> onRecorded;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace engine
