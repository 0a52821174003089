// One output of a `.pictures` manifest, and how a line of the manifest becomes such outputs.
#pragma once

#include "tools/bake/core/manifest.h"

namespace bake {

struct Override {
    std::string id;
    std::string attribute;
    std::string value;
};

struct Picture {
    std::string name;
    std::string artboard; // empty for a picture that is meant to be empty
    double width = 0;     // in the game's units; 0 for the artboard's own
    double height = 0;
    double density = 1;
    bool flipped = false;
    std::vector<Override> overrides;
    std::vector<std::pair<std::string, std::string>> swaps;
};

// One picture, or one for each frame.
Result<std::vector<Picture>> parsePictures(const Line& line);

} // namespace bake
