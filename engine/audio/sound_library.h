// Starts the pack's sounds by name, on the speaker if there is one.
#pragma once

#include "engine/audio/playback.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Assets;

class SoundLibrary {
public:
    // `speaker` may be null.
    SoundLibrary(Assets& assets, Speaker* speaker);

    // A missing or broken file is reported and plays as silence.
    [[nodiscard]] Playback start(std::string_view file, float volume, Loop loop);

private:
    [[nodiscard]] std::unique_ptr<Mp3Decoder> open(std::string_view file);

    Assets& assets;
    Speaker* speaker;
    std::map<std::string, double, std::less<>> lengths;
};

} // namespace engine
