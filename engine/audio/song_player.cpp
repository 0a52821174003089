// The player of long songs.
#include "engine/audio/song_player.h"

#include "engine/audio/sound_library.h"

namespace engine {

// Holds at most one playback and passes the controls on to it. With none held, they do nothing and
// the position reads 0.
SongPlayer::SongPlayer(SoundLibrary& library) : library(library) {}

void SongPlayer::start(std::string_view file, float volume, Loop loop) {
    // The new playback is made before it replaces the old one, so both exist for a moment.
    song = library.start(file, volume, loop);
}

void SongPlayer::stop() {
    song.reset();
}

void SongPlayer::setVolume(float volume) {
    if (song) {
        song->setVolume(volume);
    }
}

void SongPlayer::pause() {
    if (song) {
        song->setPaused(true);
    }
}

void SongPlayer::resume() {
    if (song) {
        song->setPaused(false);
    }
}

void SongPlayer::advance(float seconds) {
    if (song) {
        song->advance(seconds);
    }
}

float SongPlayer::position() const {
    return song ? static_cast<float>(song->position()) : 0;
}

} // namespace engine
