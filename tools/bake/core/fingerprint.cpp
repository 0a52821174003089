// Hashing, eight bytes at a time.
#include "tools/bake/core/fingerprint.h"

#include <algorithm>
#include <cstring>

namespace bake {

// Mixes in the length, then the bytes as words, the last padded with zeros. The length keeps "a"
// apart from "a" with a zero byte after it, and "ab", "c" apart from "a", "bc".
Fingerprint& Fingerprint::add(std::string_view bytes) {
    mix(bytes.size());
    while (!bytes.empty()) {
        std::uint64_t word = 0;
        const std::size_t taken = std::min(bytes.size(), sizeof word);
        std::memcpy(&word, bytes.data(), taken);
        mix(word);
        bytes.remove_prefix(taken);
    }
    return *this;
}

Fingerprint& Fingerprint::add(const Fingerprint& other) {
    mix(other.hash);
    return *this;
}

void Fingerprint::mix(std::uint64_t word) {
    constexpr std::uint64_t oddMultiplier = 0x9e3779b97f4a7c15;
    hash = (hash ^ word) * oddMultiplier;
    // Multiplying carries changes only upwards; this brings the high bits back down.
    hash ^= hash >> 32U;
}

} // namespace bake
