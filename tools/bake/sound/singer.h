// Makes the narrator sing: her spoken words are stretched over the notes and given their pitch.
#pragma once

#include "tools/bake/sound/clip.h"
#include "tools/bake/sound/melody.h"

namespace bake::sound {

struct SungLine {
    std::string words;
    std::vector<Note> notes; // one for each syllable, in seconds; its vowel starts with it
};

Result<Clip> sing(const std::vector<SungLine>& lines);

} // namespace bake::sound
