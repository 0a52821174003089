// The headless host's commands, and how a line is read as one.
#pragma once

#include "engine/base/geometry.h"
#include "game/app/routes.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace pasture::drive {

struct Open {
    routes::Destination destination;
};

struct Wait {
    long ticks = 0;
};

struct Touch {
    enum class Phase { Down, Move, Up };

    Phase phase;
    engine::Vec2 point;
    int finger = 0;
};

struct Banner {
    std::string text;
};

struct Shot {
    std::string file;
};

// The commands without arguments.
enum class Signal { Cancel, Back, Background, Foreground, ContextLost, Shared, Tree };

using Command = std::variant<Open, Wait, Touch, Banner, Shot, Signal>;

// Nothing unless the whole line is one command.
[[nodiscard]] std::optional<Command> parseCommand(std::string_view line);

} // namespace pasture::drive
