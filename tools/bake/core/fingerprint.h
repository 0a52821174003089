// A hash of everything an output depends on. The output is baked again when it changes.
#pragma once

#include <cstdint>
#include <string_view>

namespace bake {

// Add contents, never absolute paths or times, so that a baked folder can be copied to another checkout.
class Fingerprint {
public:
    Fingerprint& add(std::string_view bytes);
    Fingerprint& add(const Fingerprint& other);

    [[nodiscard]] std::uint64_t value() const { return hash; }

private:
    void mix(std::uint64_t word);

    std::uint64_t hash = 0xcbf29ce484222325;
};

} // namespace bake
