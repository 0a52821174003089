// The layer that celebrates: a small burst for a finished step, a large one for a finished activity.
#pragma once

#include "game/app/scene_layer.h"

namespace pasture {

class ParticleSetup : public Screen<ParticleSetup> {
public:
    // The layer holds one request: a burst that is still waiting takes the kind and point of a later call.
    // The large burst has a place of its own and ignores the point.
    void ShowParticle(bool finished, Vec2 point, float wait);

private:
    void init() override {}
    void ResetTimer();

    bool activityFinished = false;
    Vec2 burstPoint;
};

inline constexpr std::string_view smallBurstFile = "Tool_Completion_Particle.plist";
inline constexpr std::string_view largeBurstFile = "PhaseCompleteParticle.plist";

// An emitter that plays at once, without a sound, and removes itself when it has finished.
void addBurst(Node& parent, std::string_view file, const Placement& placement);

} // namespace pasture
