// Counts timers down and fires them.
#include "engine/scene/timers.h"

#include "engine/action/action.h"

#include <algorithm>

namespace engine {

// Keeps waiting timers in one list, in the order they were added. The caller lets time pass with
// advance, then hands each due timer to fire. In between, a callback may cancel or add timers: the
// caller's list shares ownership, and the cancelled flag stops timers that were already collected.
void Timers::add(std::optional<TimerKey> key, std::function<void()> callback, const Timing& timing) {
    // One counter serves every Timers object, so timers of different nodes can be put in order
    // too.
    static std::uint64_t added = 0;
    // A timer without a key never matches an earlier one and is added each time.
    if (const TimerRef existing = key ? find(*key) : nullptr) {
        existing->interval = timing.interval;
        return;
    }
    pending.push_back(std::make_shared<Timer>(Timer{.key = key,
                                                    .callback = std::move(callback),
                                                    .interval = timing.interval,
                                                    .repeatsLeft = timing.repeat,
                                                    .remaining = timing.delay.value_or(timing.interval),
                                                    .order = ++added}));
}

void Timers::cancel(TimerKey key) {
    if (const TimerRef timer = find(key)) {
        timer->cancelled = true;
        std::erase(pending, timer);
    }
}

void Timers::cancelAll() {
    for (const TimerRef& timer : pending) {
        timer->cancelled = true;
    }
    pending.clear();
}

bool Timers::has(TimerKey key) const {
    return find(key) != nullptr;
}

std::vector<Timers::TimerRef> Timers::advance(double seconds) {
    std::vector<TimerRef> due;
    for (const TimerRef& timer : pending) {
        timer->remaining -= seconds;
        // The tolerance keeps a rounding error from costing a tick. A timer is listed once,
        // however many intervals have passed.
        if (timer->remaining <= timeTolerance) {
            due.push_back(timer);
        }
    }
    return due;
}

void Timers::fire(const TimerRef& timer) {
    if (timer->cancelled) {
        return;
    }
    // The books are done first, so that the callback finds a finished timer gone and can schedule it anew.
    if (timer->repeatsLeft == 0) {
        // The caller's reference must lie outside this list, as it keeps the timer alive through
        // the callback. A negative count falls through both branches and repeats endlessly.
        std::erase(pending, timer);
    } else if (timer->repeatsLeft > 0) {
        --timer->repeatsLeft;
    }
    // Lateness is carried over: at interval 1, a remainder of -0.25 becomes 0.75. After a long
    // stall, interval 0.1 and -0.5 give 0, so missed runs are dropped rather than caught up.
    timer->remaining = std::max(timer->remaining + timer->interval, 0.0);
    timer->callback();
}

Timers::TimerRef Timers::find(TimerKey key) const {
    const auto found =
        std::ranges::find_if(pending, [key](const TimerRef& timer) { return timer->key == key; });
    return found != pending.end() ? *found : nullptr;
}

} // namespace engine
