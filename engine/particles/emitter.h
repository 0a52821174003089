// Gives birth to particles and moves them. It throws its own dice, so that looks never disturb the game's.
#pragma once

#include "engine/base/color.h"
#include "engine/particles/definition.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct Particle {
    // Where the emitter stood at its birth. The rest is measured from there, in the emitter's own units.
    Vec2 birthplace;
    Vec2 offset;
    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    float age = 0;
    float lifespan = 0;
    float startSize = 0;
    float endSize = 0;
    float startRotation = 0;
    float endRotation = 0;
    ParticleColor startColor;
    ParticleColor endColor;

    [[nodiscard]] float size() const;
    [[nodiscard]] float rotation() const;
    [[nodiscard]] Color color() const;
};

class Emitter {
public:
    Emitter(ParticleDefinition definition, std::uint32_t seed);

    // Particles born in this step remember `place`; all of them do, when they follow the emitter.
    void advance(float seconds, Vec2 place);
    // Ends the births; the living finish their lives.
    void stop() { emitting = false; }
    // Clears the living and emits again from the start.
    void restart();

    [[nodiscard]] bool isEmitting() const { return emitting; }
    [[nodiscard]] bool isFinished() const { return !emitting && living.empty(); }
    // Oldest first.
    [[nodiscard]] std::span<const Particle> particles() const { return living; }

    // May be changed at any time. Gravity acts on the living too, the rest on those born later.
    ParticleDefinition definition;

private:
    void emit(float seconds, Vec2 place);
    void move(Particle& particle, float seconds) const;
    [[nodiscard]] Particle newborn(Vec2 place);
    [[nodiscard]] float pick(Varied<float> range);
    [[nodiscard]] ParticleColor pickColor(const Varied<ParticleColor>& range);

    std::vector<Particle> living;
    std::uint32_t dice;
    float elapsed = 0;
    float birthsDue = 0;
    bool emitting = true;
};

} // namespace engine
