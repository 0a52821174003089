// One playing of a sound. It keeps time whether or not anything can be heard.
#pragma once

#include "engine/audio/speaker.h"
#include "engine/base/loop.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Playback {
public:
    // `file` is the name that the game asked for. `length` is empty for a missing or broken file, and `voice`
    // is null when nothing sounds.
    Playback(std::string_view file, std::optional<double> length, std::unique_ptr<Voice> voice, float volume,
             Loop loop);

    void advance(float seconds);
    void setVolume(float volume);
    void setPaused(bool pause);

    [[nodiscard]] const std::string& file() const { return name; }
    [[nodiscard]] bool isPaused() const { return paused; }
    [[nodiscard]] bool loops() const { return loop == Loop::Yes; }
    [[nodiscard]] bool finished() const;
    // Seconds into the sound. Without a length to end at, it runs on for ever.
    [[nodiscard]] double position() const;

private:
    std::string name;
    std::optional<double> length;
    std::unique_ptr<Voice> voice;
    Loop loop;
    double elapsed = 0;
    bool paused = false;
};

} // namespace engine
