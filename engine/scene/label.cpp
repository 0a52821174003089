// A label is a sprite whose picture the fonts make.
#include "engine/scene/label.h"

#include "engine/engine.h"

namespace engine {

Label::Label(std::string_view text, std::string_view font, float fontSize) : font(font), fontSize(fontSize) {
    setText(text);
}

void Label::setText(std::string_view text) {
    if (text != words) {
        words = text;
        setPicture({.texture = runningEngine().fonts.render(words, font, fontSize)});
    }
}

} // namespace engine
