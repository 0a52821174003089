// A node's timers. Each is known by the method that it calls, so a method has at most one.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

struct Timing {
    static constexpr int endless = -1;

    // 0 means every tick.
    float interval = 0;
    // How many runs follow the first.
    int repeat = endless;
    // Until the first run; one interval unless given.
    std::optional<float> delay;
};

// The bytes of a pointer to a method.
using TimerKey = std::array<std::uintptr_t, 2>;

template <class Owner>
[[nodiscard]] TimerKey timerKey(void (Owner::*method)()) {
    static_assert(sizeof(method) <= sizeof(TimerKey));
    TimerKey key{};
    std::memcpy(key.data(), &method, sizeof(method));
    return key;
}

class Timers {
public:
    struct Timer {
        std::optional<TimerKey> key;
        std::function<void()> callback;
        float interval = 0;
        int repeatsLeft = 0;
        double remaining = 0;
        // Timers that are due together fire in this order.
        std::uint64_t order = 0;
        bool cancelled = false;
    };
    using TimerRef = std::shared_ptr<Timer>;

    // A key that is pending keeps its deadline and takes only the interval.
    void add(std::optional<TimerKey> key, std::function<void()> callback, const Timing& timing);
    void cancel(TimerKey key);
    void cancelAll();
    [[nodiscard]] bool has(TimerKey key) const;

    // Lets the time pass and returns the timers that have become due.
    [[nodiscard]] std::vector<TimerRef> advance(double seconds);
    [[nodiscard]] bool empty() const { return pending.empty(); }
    void fire(const TimerRef& timer);

private:
    [[nodiscard]] TimerRef find(TimerKey key) const;

    std::vector<TimerRef> pending;
};

} // namespace engine
