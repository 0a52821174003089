// A gate that shuts for a while, so that a voice or a rubbing sound does not talk over itself.
#pragma once

#include "engine/scene/node.h"

namespace pasture {

class Gate {
public:
    // `clock` is the node that the gate is a member of; the gate opens on one of its timers.
    explicit Gate(engine::Node& clock) : clock(clock) {}

    [[nodiscard]] bool isOpen() const { return !shut; }
    void open() { shut = false; }

    // Until `open` is called.
    void close() {
        shut = true;
        ++closings;
    }

    void closeFor(float seconds) {
        close();
        // Only the latest closing may open it again.
        const auto funSoundON = [this, mine = closings] { shut = shut && mine != closings; };
        clock.after(seconds, funSoundON);
    }

    // True if the gate was open; it then shuts behind the caller.
    [[nodiscard]] bool pass(float secondsShut) {
        if (shut) {
            return false;
        }
        closeFor(secondsShut);
        return true;
    }

private:
    engine::Node& clock;
    bool shut = false;
    int closings = 0;
};

} // namespace pasture
