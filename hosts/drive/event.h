// What the headless host reports while the game runs.
#pragma once

#include "game/app/java_part.h"
#include "hosts/drive/tree.h"

#include <string>
#include <variant>
#include <vector>

namespace pasture::drive {

struct SceneStarted {
    std::string className;
};

struct SoundStarted {
    std::string file;
    bool loop = false;
};

struct MusicStarted {
    std::string file;
    bool loop = false;
};

// An effect or the music, cut off by the game.
struct SoundStopped {
    std::string file;
};

struct HostCalled {
    std::string method;
    std::vector<JavaValue> args;
};

struct HttpRequested {
    std::string url;
};

struct Missing {
    std::string name;
};

struct Error {
    std::string text;
};

struct Done {};

struct Event {
    using What = std::variant<SceneStarted, SoundStarted, MusicStarted, SoundStopped, HostCalled,
                              HttpRequested, Missing, TreeNode, Error, Done>;

    // Since the launch or the last `open`.
    double seconds = 0;
    What what;
};

// One JSON object, without a line break.
[[nodiscard]] std::string toJson(const Event& event);

} // namespace pasture::drive
