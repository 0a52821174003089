// The animal in the bath: how it idles, blinks and looks round at each tool.
#pragma once

#include "engine/scene/skeleton.h"
#include "game/ui/gate.h"

#include <vector>

namespace pasture::bath {

struct Cue {
    std::string_view clip;
    engine::Loop loop = engine::Loop::No;
};
// Played one after the other. None leaves the animal as it is.
using Cues = std::vector<Cue>;

[[nodiscard]] inline Cues looped(std::string_view clip) {
    return {{clip, engine::Loop::Yes}};
}
[[nodiscard]] inline Cues onceThen(std::string_view clip, std::string_view loopedClip) {
    return {{clip}, {loopedClip, engine::Loop::Yes}};
}

struct Manners {
    Cues idle;
    // An idle that does not loop starts over this often, and `lookSeconds` after a look.
    float idlePeriod = 0;
    float lookSeconds = 0;
    // When a tool is picked, but not again for `lookPause` seconds.
    Cues look;
    float lookPause = 0;
    // Every so often.
    Cues blink;
};

// What one tool brings out in the animal, where that differs from its manners.
struct Mood {
    Cues look;
    Cues blink;
};

class Bather : public engine::Skeleton {
public:
    Bather(std::string_view name, float loadScale, Manners manners);

    // What its face does in any clip that has no feeling of its own.
    enum class Face { Glum, Content, Beaming };
    void setFace(Face face);
    void perform(const Cues& cues);
    // A tool has been picked, and has gone again.
    void notice(const Mood& mood);
    void relax() { blink = manners.blink; }

private:
    void idealanimation();
    void idal() { idealanimation(); }
    void restartBlinking();
    void idleEB_Animation() { perform(blink); }

    Manners manners;
    Cues blink;
    Gate lookGate{*this};
};

} // namespace pasture::bath
