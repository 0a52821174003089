// Shows a burst with its sound.
#include "game/ui/particle_setup.h"

#include "engine/scene/particles.h"
#include "game/app/globals.h"

namespace pasture {

// A request is stored in fields and waits as an action on this layer; then ResetTimer reads the
// fields and turns them into a sound and an emitter. addBurst also serves callers that want the
// emitter alone.
void ParticleSetup::ShowParticle(bool finished, Vec2 point, float wait) {
    activityFinished = finished;
    burstPoint = point;
    run(delay(wait), call(this, &ParticleSetup::ResetTimer));
}

void ParticleSetup::ResetTimer() {
    const Vec2 point = activityFinished ? DesignPoint{384, 512} + Vec2{0, I5_Height} : burstPoint;
    audio().playEffect(activityFinished ? "particle 2.mp3" : "particle 1.mp3");
    addBurst(*this, activityFinished ? largeBurstFile : smallBurstFile, {.offset = point, .z = 10000});
}

void addBurst(Node& parent, std::string_view file, const Placement& placement) {
    placeOn(parent, make<Particles>(file), placement).removeWhenFinished();
}

} // namespace pasture
