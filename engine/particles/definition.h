// What a particle file says: how many particles, how they move and how they change over their lives.
#pragma once

#include "engine/base/geometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Assets;
struct Property;

// Channels from 0 to 1, not premultiplied.
struct ParticleColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

// Each particle draws its own value from `value` plus or minus `variance`.
template <typename Value>
struct Varied {
    Value value{};
    Value variance{};
};

struct ParticleDefinition {
    static constexpr float endless = -1;
    static constexpr float sameAsStart = -1;

    // The most that live at once. They are born at a rate of `count / lifespan` a second.
    int count = 0;
    // How long it emits, in seconds.
    float duration = endless;
    Varied<float> lifespan;

    Vec2 positionVariance;
    // Degrees, anticlockwise from the x axis.
    Varied<float> angle;
    Varied<float> speed;
    Vec2 gravity;
    Varied<float> radialAcceleration;
    Varied<float> tangentialAcceleration;

    Varied<float> startSize;
    Varied<float> endSize{.value = sameAsStart};
    // Degrees, clockwise.
    Varied<float> startRotation;
    Varied<float> endRotation;
    Varied<ParticleColor> startColor;
    Varied<ParticleColor> endColor;

    bool additive = false;
    // The living keep their place round the emitter as it moves, like water round a shower head that is
    // carried about. Otherwise they stay where they were born.
    bool followsEmitter = false;
    std::string image;
};

// Nothing, and the reason in `error`, when the list does not describe particles or its values are absurd.
[[nodiscard]] std::optional<ParticleDefinition> readParticleDefinition(const Property& list,
                                                                       std::string& error);

// Parses each file once.
class ParticleLibrary {
public:
    explicit ParticleLibrary(Assets& assets) : assets(assets) {}

    // A missing or broken file is reported, and gives a definition that emits nothing and ends at once.
    [[nodiscard]] const ParticleDefinition& get(std::string_view name);
    // Different for every emitter, and the same in every run.
    [[nodiscard]] std::uint32_t nextSeed() { return ++emitterCount; }

private:
    Assets& assets;
    std::map<std::string, ParticleDefinition, std::less<>> definitions;
    std::uint32_t emitterCount = 0;
};

} // namespace engine
