// A gate that shuts for a while, so that a voice or a rubbing sound does not talk over itself.
#pragma once

#include "engine/scene/node.h"

#include <functional>
#include <vector>

namespace pasture {

class Gate {
public:
    // `clock` is the node that the gate is a member of; the gate opens on one of its timers.
    explicit Gate(engine::Node& clock) : clock(clock) {}

    [[nodiscard]] bool isOpen() const { return !shut; }
    void open() {
        shut = false;
        letNextThrough();
    }

    // Until `open` is called.
    void close() {
        shut = true;
        ++closings;
    }

    void closeFor(float seconds) {
        close();
        // Only the latest closing may open it again.
        const auto funSoundON = [this, mine = closings] {
            shut = shut && mine != closings;
            letNextThrough();
        };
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

    // For a line that must not be lost: `then` runs as soon as the gate is open, at once if it is, and the
    // gate shuts behind it. Lines that wait go through one at each opening, in the order they came.
    void passWhenOpen(float secondsShut, std::function<void()> then) {
        waiting.push_back({secondsShut, std::move(then)});
        letNextThrough();
    }

private:
    struct Waiting {
        float secondsShut;
        std::function<void()> then;
    };

    void letNextThrough() {
        if (shut || waiting.empty()) {
            return;
        }
        Waiting next = std::move(waiting.front());
        waiting.erase(waiting.begin());
        closeFor(next.secondsShut);
        next.then();
    }

    engine::Node& clock;
    bool shut = false;
    int closings = 0;
    std::vector<Waiting> waiting;
};

} // namespace pasture
