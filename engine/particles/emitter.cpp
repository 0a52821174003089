// The life of particles: birth, motion, and the change from start values to end values.
#include "engine/particles/emitter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps the divisions by a lifespan, in between() and in emit(), away from zero.
constexpr float shortestLifespan = 0.001F;

// A straight line over the particle's life: from 10 to 20 at age 1 of 4 gives 12.5. advance()
// removes particles that reach their lifespan, so the end value is approached but not passed.
float between(float start, float end, const Particle& particle) {
    return start + (end - start) * particle.age / particle.lifespan;
}

} // namespace

float Particle::size() const {
    return between(startSize, endSize, *this);
}

float Particle::rotation() const {
    return between(startRotation, endRotation, *this);
}

Color Particle::color() const {
    const auto channel = [this](float ParticleColor::*which) {
        // pickColor() has kept both ends within 0 and 1, so the product fits a byte. The fraction
        // is cut off: 0.5 gives 127.
        return static_cast<std::uint8_t>(between(startColor.*which, endColor.*which, *this) * 255);
    };
    return {channel(&ParticleColor::r), channel(&ParticleColor::g), channel(&ParticleColor::b),
            channel(&ParticleColor::a)};
}

Emitter::Emitter(ParticleDefinition definition, std::uint32_t seed)
    : definition(std::move(definition)), dice(seed) {}

// The living move first, then the dead go, and births come last. So a newborn is first seen at its
// starting point with age 0, and a place freed in this step can be filled in the same step.
void Emitter::advance(float seconds, Vec2 place) {
    for (Particle& particle : living) {
        if (definition.followsEmitter) {
            // Offsets are relative to the birthplace, so moving that carries the particle along
            // without touching its motion.
            particle.birthplace = place;
        }
        move(particle, seconds);
    }
    std::erase_if(living, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (emitting) {
        emit(seconds, place);
    }
}

// The dice are not reset, so a second run draws different particles from the first.
void Emitter::restart() {
    living.clear();
    elapsed = 0;
    birthsDue = 0;
    emitting = true;
}

void Emitter::emit(float seconds, Vec2 place) {
    // 100 particles that live 2 seconds make 50 births a second.
    const float rate = definition.count / std::max(definition.lifespan.value, shortestLifespan);
    const float room = definition.count - std::ssize(living);
    // Fractions carry over: at 50 a second and 60 steps a second, the first step owes 0.83 and
    // bears none, the second owes 1.67 and bears one. The cap keeps the living within `count` and
    // stops births from piling up while there is no room.
    birthsDue = std::min(birthsDue + rate * seconds, room);
    while (birthsDue >= 1) {
        living.push_back(newborn(place));
        birthsDue -= 1;
    }
    elapsed += seconds;
    // Tested after the births, so the step that passes the end still emits in full. Any negative
    // duration is endless.
    emitting = definition.duration < 0 || elapsed < definition.duration;
}

void Emitter::move(Particle& particle, float seconds) const {
    Vec2 acceleration = definition.gravity;
    // Exactly at the birthplace there is no outward direction and the division would be by zero,
    // so only gravity acts.
    if (const float reach = distance(particle.offset, {}); reach > 0) {
        const Vec2 outward = particle.offset / reach;
        acceleration = acceleration + outward * particle.radialAcceleration +
                       Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
    }
    // The velocity is updated first and the offset uses the new one: from rest, an acceleration of
    // 10 over 0.1 seconds gives a velocity of 1 and an offset of 0.1.
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.offset = particle.offset + particle.velocity * seconds;
    particle.age += seconds;
}

Particle Emitter::newborn(Vec2 place) {
    // One heading serves both the cosine and the sine. Each pick() advances the dice, and the
    // braces below are evaluated in order, so changing the order of the picks changes what a given
    // seed produces.
    const float heading = radians(pick(definition.angle));
    const float startSize = std::max(pick(definition.startSize), 0.0F);
    // Such a particle copies the start size it drew, variance included, so its size stays
    // constant.
    const bool keepsSize = definition.endSize.value == ParticleDefinition::sameAsStart;
    return {
        .birthplace = place,
        .offset = {pick({0, definition.positionVariance.x}), pick({0, definition.positionVariance.y})},
        .velocity = Vec2{std::cos(heading), std::sin(heading)} * pick(definition.speed),
        .radialAcceleration = pick(definition.radialAcceleration),
        .tangentialAcceleration = pick(definition.tangentialAcceleration),
        .lifespan = std::max(pick(definition.lifespan), shortestLifespan),
        .startSize = startSize,
        .endSize = keepsSize ? startSize : std::max(pick(definition.endSize), 0.0F),
        .startRotation = pick(definition.startRotation),
        .endRotation = pick(definition.endRotation),
        .startColor = pickColor(definition.startColor),
        .endColor = pickColor(definition.endColor),
    };
}

float Emitter::pick(Varied<float> range) {
    // A linear congruential step, of which only the high bits are any good.
    dice = dice * 1664525U + 1013904223U;
    // The shift leaves 24 bits, which a float holds exactly, so the fraction runs from 0 to just
    // under 1. For 10 plus or minus 2, a fraction of 0.25 gives 9.
    const float fraction = static_cast<float>(dice >> 8) / (1 << 24);
    return range.value + range.variance * (2 * fraction - 1);
}

ParticleColor Emitter::pickColor(const Varied<ParticleColor>& range) {
    const auto channel = [&](float ParticleColor::*which) {
        // The variance can carry a channel out of range: 1 plus or minus 0.5 may draw 1.4, which
        // becomes 1.
        return std::clamp(pick({range.value.*which, range.variance.*which}), 0.0F, 1.0F);
    };
    return {channel(&ParticleColor::r), channel(&ParticleColor::g), channel(&ParticleColor::b),
            channel(&ParticleColor::a)};
}

} // namespace engine
