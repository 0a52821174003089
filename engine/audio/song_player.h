// Plays one long song at a time and tells how far it has come.
#pragma once

#include "engine/audio/playback.h"

#include <optional>
#include <string_view>

namespace engine {

class SoundLibrary;

class SongPlayer {
public:
    explicit SongPlayer(SoundLibrary& library);

    void start(std::string_view file, float volume, Loop loop);
    void stop();
    void setVolume(float volume);
    void pause();
    void resume();
    void advance(float seconds);

    // In seconds: the song's length once it has ended, and 0 once it is stopped. It advances while muted,
    // without a device and even without the file, so that whatever follows the song reaches its end.
    [[nodiscard]] float position() const;

private:
    SoundLibrary& library;
    std::optional<Playback> song;
};

} // namespace engine
