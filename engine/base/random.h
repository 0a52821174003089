// The game's one source of chance. The same seed gives the same run on every machine.
#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed) : state(seed) {}

    // SplitMix64, of which we keep the upper half.
    std::uint32_t next() {
        std::uint64_t mixed = state += 0x9E3779B97F4A7C15U;
        mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9U;
        mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBU;
        return static_cast<std::uint32_t>((mixed ^ (mixed >> 31U)) >> 32U);
    }
    // From 0 to count - 1.
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }
    // From 0 to 1.
    float fraction() { return static_cast<float>(next() / 4294967295.0); }

    template <class Choices>
    const auto& pick(const Choices& choices) {
        return *(std::begin(choices) + below(static_cast<int>(std::size(choices))));
    }

private:
    std::uint64_t state;
};

} // namespace engine
