// Turns a line of text into a picture, shaped for its script, with fallback between the pack's fonts.
#pragma once

#include "engine/render/texture.h"

#include <memory>
#include <string_view>

namespace engine {

class Fonts {
public:
    // `packFont` stands in for every font name that is not a file of the pack.
    Fonts(Assets& assets, std::string_view packFont);
    ~Fonts();

    // White text, `size` units to the em. Null when there is nothing to draw.
    [[nodiscard]] TextureRef render(std::string_view text, std::string_view font, float size);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace engine
