// Turns the host's uneven frames into whole ticks of 1/60 s.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

inline constexpr int ticksPerSecond = 60;
inline constexpr double tickSeconds = 1.0 / ticksPerSecond;

class FrameClock {
public:
    static constexpr int mostCatchUpTicks = 4;

    // How many ticks are owed at the time `now`, in seconds on any steady clock.
    [[nodiscard]] int ticksDue(double now) {
        owed += last ? std::clamp((now - *last) / tickSeconds, 0.0, double{mostCatchUpTicks}) : 1;
        last = now;
        // Rounding to the nearest keeps a display of about 60 Hz at one tick a frame in spite of its jitter.
        const auto ticks = static_cast<int>(std::floor(owed + 0.5));
        owed -= ticks;
        return ticks;
    }

    // The time up to the next frame is not charged.
    void forgive() {
        last.reset();
        owed = 0;
    }

private:
    std::optional<double> last;
    double owed = 0;
};

} // namespace engine
