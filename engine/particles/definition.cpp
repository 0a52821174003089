// Reads particle definitions from property lists.
#include "engine/particles/definition.h"

#include "engine/io/assets.h"
#include "engine/io/property_list.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double mostParticles = 10'000;
constexpr double largestValue = 1e6;
constexpr double additiveDestination = 1;
constexpr double withTheEmitter = 2;

// The fallback covers an entry that is absent and one that has no number.
float number(const Property& list, std::string_view key, float fallback = 0) {
    return static_cast<float>(list.numberAt(key, fallback));
}

// For the key "speed" this reads "speed" and "speedVariance". Without a variance each particle
// gets exactly the value.
Varied<float> varied(const Property& list, const std::string& key, float fallback = 0) {
    return {number(list, key, fallback), number(list, key + "Variance")};
}

// The axis is added in lower case: "gravity" reads "gravityx" and "gravityy".
Vec2 vector(const Property& list, const std::string& key) {
    return {number(list, key + "x"), number(list, key + "y")};
}

ParticleColor color(const Property& list, const std::string& key, float fallback) {
    return {number(list, key + "Red", fallback), number(list, key + "Green", fallback),
            number(list, key + "Blue", fallback), number(list, key + "Alpha", fallback)};
}

// A colour that is left out is opaque white without variance.
Varied<ParticleColor> variedColor(const Property& list, const std::string& key) {
    return {color(list, key, 1), color(list, key + "Variance", 0)};
}

} // namespace

std::optional<ParticleDefinition> readParticleDefinition(const Property& list, std::string& error) {
    const double count = list.numberAt("maxParticles");
    // An absent count reads as 0 and is refused here. The upper bound also keeps the cast to int
    // in range; 1.5 passes and becomes 1.
    if (count < 1 || count > mostParticles) {
        error = "\"maxParticles\" is absent or absurd";
        return std::nullopt;
    }
    // Looks at all the top entries, also those not used below and strings that spell numbers. An
    // entry without a number counts as 0.
    const auto absurd = std::ranges::find_if(
        list.items, [](const Property& entry) { return std::abs(entry.number.value_or(0)) > largestValue; });
    if (absurd != list.items.end()) {
        error = "\"" + absurd->key + "\" is absurd";
        return std::nullopt;
    }
    // Left out, the duration becomes `endless` and the final size `sameAsStart`. The two
    // accelerations are read by hand because their variance keys say "Accel" and so do not follow
    // the pattern of varied(). An absent blend function or position type reads as 0, which leaves
    // its flag false.
    return ParticleDefinition{
        .count = static_cast<int>(count),
        .duration = number(list, "duration", ParticleDefinition::endless),
        .lifespan = varied(list, "particleLifespan"),
        .positionVariance = vector(list, "sourcePositionVariance"),
        .angle = varied(list, "angle"),
        .speed = varied(list, "speed"),
        .gravity = vector(list, "gravity"),
        .radialAcceleration = {number(list, "radialAcceleration"), number(list, "radialAccelVariance")},
        .tangentialAcceleration = {number(list, "tangentialAcceleration"),
                                   number(list, "tangentialAccelVariance")},
        .startSize = varied(list, "startParticleSize"),
        .endSize = varied(list, "finishParticleSize", ParticleDefinition::sameAsStart),
        .startRotation = varied(list, "rotationStart"),
        .endRotation = varied(list, "rotationEnd"),
        .startColor = variedColor(list, "startColor"),
        .endColor = variedColor(list, "finishColor"),
        .additive = list.numberAt("blendFuncDestination") == additiveDestination,
        .followsEmitter = list.numberAt("positionType") == withTheEmitter,
        .image = std::string(list.textAt("textureFileName")),
    };
}

const ParticleDefinition& ParticleLibrary::get(std::string_view name) {
    // With a count of 0 the emitter's rate is 0, and with a duration of 0 its first step ends the
    // emission. It is static because callers receive a reference.
    static const ParticleDefinition nothing{.duration = 0};
    if (const auto known = definitions.find(name); known != definitions.end()) {
        return known->second;
    }
    const std::optional<Property> list = loadPropertyList(assets, name);
    // A failure is not remembered, so the next call tries the file again. Assets still logs the
    // name only once.
    if (!list) {
        return nothing;
    }
    std::string error;
    std::optional<ParticleDefinition> definition = readParticleDefinition(*list, error);
    if (!definition) {
        assets.reportBroken(name, error);
        return nothing;
    }
    // Map nodes stay where they are, so references given out earlier survive each new entry.
    return definitions.emplace(name, std::move(*definition)).first->second;
}

} // namespace engine
