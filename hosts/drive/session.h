// The real game on a simulated clock, with no window, sound device or network: commands in, events out.
#pragma once

#include "engine/render/renderer.h"
#include "hosts/drive/event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pasture::drive {

struct Options {
    std::string assets;
    // Empty for a temporary folder that goes with the session.
    std::string data;
    std::uint32_t seed = 1;
    std::string language = "en";
    engine::PixelSize size{1136, 640};
};

// One at a time: the game's state is the process's.
class Session {
public:
    using Listener = std::function<void(Event event)>;

    // Launches the game.
    Session(Options options, Listener listener);
    ~Session();

    // Runs one line and ends its events with `Done`; a blank line or a comment gives none. False after
    // `Error`.
    bool run(std::string_view line);

private:
    class State;
    std::unique_ptr<State> state;
};

} // namespace pasture::drive
