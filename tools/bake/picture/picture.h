// One output of a `.pictures` manifest, and how a line of the manifest becomes such outputs.
#pragma once

#include "tools/bake/core/manifest.h"
#include "tools/bake/svg/svg.h"

namespace bake {

struct Picture {
    std::string name;
    std::string artboard; // empty for a picture that is meant to be empty
    double width = 0;     // in the game's units; 0 for the artboard's own
    double height = 0;
    double density = 1;
    bool flipped = false;
    Changes changes;
};

// One picture, or one for each frame.
Result<std::vector<Picture>> parsePictures(const Line& line);

} // namespace bake
