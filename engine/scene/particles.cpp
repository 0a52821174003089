// Runs an emitter in the scene, and draws each particle as a turned square.
#include "engine/scene/particles.h"

#include "engine/engine.h"
#include "engine/render/canvas.h"

#include <cmath>

namespace engine {
namespace {

std::array<Vec2, 4> cornersOf(const Particle& particle, Vec2 centre, const Transform& toWorld) {
    const float turn = radians(particle.rotation());
    // Half a side long, turned clockwise: size 10 at 90 degrees gives `right` (0, -5) and `up` (5,
    // 0). The corners run top left, top right, bottom right, bottom left, the order of the texture
    // coordinates in `draw`.
    const Vec2 right = Vec2{std::cos(turn), -std::sin(turn)} * (particle.size() / 2);
    const Vec2 up{-right.y, right.x};
    return {toWorld.apply(centre - right + up), toWorld.apply(centre + right + up),
            toWorld.apply(centre + right - up), toWorld.apply(centre - right - up)};
}

} // namespace

Particles::Particles(std::string_view file)
    : source(file), emitter(runningEngine().particles.get(file), runningEngine().particles.nextSeed()) {
    setImage(emitter.definition.image);
}

void Particles::setImage(std::string_view image) {
    // Without an image there is no texture, and `draw` shows nothing while the emitter still runs.
    texture = image.empty() ? nullptr : textures().get(image);
    emitter.definition.image = image;
}

void Particles::update(float seconds) {
    emitter.advance(seconds, position());
    if (leavesWhenFinished && emitter.isFinished()) {
        removeFromParent();
    }
}

void Particles::draw(Canvas& canvas, const Transform& toWorld) const {
    // Birthplaces are in the parent's space but `toWorld` starts from this node's own, so they are
    // taken back first. If an unscaled, unturned node moves from (10, 0) to (30, 0), a birthplace
    // of (10, 0) becomes (-20, 0) and stays put on the screen. At scale 0 there is no way back,
    // and nothing is drawn.
    const std::optional<Transform> fromParent = toParentTransform().inverse();
    if (!texture || !fromParent) {
        return;
    }
    for (const Particle& particle : emitter.particles()) {
        const Vec2 centre = fromParent->apply(particle.birthplace) + particle.offset;
        canvas.drawQuad(*texture, {.corners = cornersOf(particle, centre, toWorld),
                                   .textureCoordinates = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                                   .color = particle.color(),
                                   .blend = emitter.definition.additive ? Blend::Additive : Blend::Normal});
    }
}

} // namespace engine
