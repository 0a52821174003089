// Starts the pack's sounds by name, on the speaker if there is one.
#pragma once

#include "engine/audio/playback.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Assets;

class SoundLibrary {
public:
    // Asked whenever a sound starts, and not before. It may give null.
    using FindSpeaker = std::function<Speaker*()>;

    SoundLibrary(Assets& assets, FindSpeaker findSpeaker);

    // A missing or broken file is reported and plays as silence.
    [[nodiscard]] Playback start(std::string_view file, float volume, Loop loop);

private:
    [[nodiscard]] std::unique_ptr<Mp3Decoder> open(std::string_view file);

    Assets& assets;
    FindSpeaker findSpeaker;
    std::map<std::string, double, std::less<>> lengths;
};

} // namespace engine
