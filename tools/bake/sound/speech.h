// Text to speech, through Festival.
#pragma once

#include "tools/bake/core/result.h"
#include "tools/bake/sound/clip.h"

namespace bake::sound {

struct Utterance {
    std::string text;
    double pace = 1; // 2 is twice as fast, at the same pitch
};

struct Phone {
    std::string name; // such as "aa", "sh" or "pau"
    double start = 0;
    double end = 0;
};

struct Speech {
    Clip clip;
    std::vector<Phone> phones;
};

// One Speech for each utterance. Starting Festival costs as much as ten lines, so ask for many at once.
Result<std::vector<Speech>> speak(const std::vector<Utterance>& utterances);

} // namespace bake::sound
