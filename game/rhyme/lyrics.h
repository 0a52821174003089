// The line of the song that is being sung, in the child's language.
#pragma once

#include "engine/scene/label.h"

namespace pasture::rhyme {

class Lyrics : public engine::Label {
public:
    Lyrics();

    // `key` is the English line and must outlive the label; an empty one blanks it.
    void showLine(std::string_view key);

private:
    void setLine(std::string_view text);
    // Fits the line's width to the language.
    void change_Label_LyricsIndexAndLength();

    std::string_view LyricLine;
    std::vector<Sprite*> outline;
};

} // namespace pasture::rhyme
