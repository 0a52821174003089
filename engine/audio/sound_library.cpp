// Opens sound files, and remembers their lengths so that a silent replay reads nothing.
#include "engine/audio/sound_library.h"

#include "engine/audio/mp3_decoder.h"
#include "engine/io/assets.h"

namespace engine {

// Turns a file name into a playback by the cheapest way open: the remembered length alone when
// there is no speaker, a replay from the speaker's cache, or else the file read and opened anew.
// Each successful opening leaves its length in the map that later starts consult first.
SoundLibrary::SoundLibrary(Assets& assets, FindSpeaker findSpeaker)
    : assets(assets), findSpeaker(std::move(findSpeaker)) {}

Playback SoundLibrary::start(std::string_view file, float volume, Loop loop) {
    Speaker* const speaker = findSpeaker();
    if (const auto known = lengths.find(file); known != lengths.end()) {
        if (speaker == nullptr) {
            return {file, known->second, nullptr, volume, loop};
        }
        // Null for a sound that was streamed or has left the cache; it is then opened again below.
        if (auto voice = speaker->replay(file, loop)) {
            return {file, known->second, std::move(voice), volume, loop};
        }
    }
    auto sound = open(file);
    // The failure is not remembered, so the next start tries the file again.
    if (!sound) {
        return {file, std::nullopt, nullptr, volume, loop};
    }
    const double length = sound->format().seconds();
    lengths.emplace(file, length);
    return {file, length, speaker != nullptr ? speaker->play(file, std::move(sound), loop) : nullptr, volume,
            loop};
}

std::unique_ptr<Mp3Decoder> SoundLibrary::open(std::string_view file) {
    auto bytes = assets.read(file);
    if (!bytes) {
        return nullptr;
    }
    auto sound = Mp3Decoder::open(std::move(*bytes));
    if (!sound) {
        assets.reportBroken(file, "not an MP3 file");
    } else if (sound->isCutShort()) {
        assets.reportBroken(file, "cut short");
        return nullptr;
    }
    return sound;
}

} // namespace engine
