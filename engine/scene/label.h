// A line of text, white unless it is given a colour.
#pragma once

#include "engine/scene/sprite.h"

namespace engine {

class Label : public Sprite {
public:
    Label(std::string_view text, std::string_view font, float fontSize);

    [[nodiscard]] const std::string& text() const { return words; }
    void setText(std::string_view text);

private:
    std::string words;
    std::string font;
    float fontSize;
};

} // namespace engine
