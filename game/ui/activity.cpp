// The services that activities share.
#include "game/ui/activity.h"

namespace pasture {

void Activity::addPanel(int z) {
    panel = &add(SettingPanel::create(*this), z);
}

void Activity::addHintLayer(int z) {
    hintLayer = &add(HintAnimation::create(), z);
}

void Activity::addParticleLayer(int z) {
    particleLayer = &add(ParticleSetup::create(), z);
}

EffectId Activity::playLoop(std::string_view file) {
    std::erase_if(loops, [](EffectId id) { return !audio().isPlaying(id); });
    return loops.emplace_back(audio().playEffect(file, Loop::Yes));
}

void Activity::sayOneOf(std::span<const char* const> lines, float secondsShut) {
    if (voiceGate.pass(secondsShut)) {
        audio().playEffect(dice().pick(lines));
    }
}

void Activity::celebrateFinish(float wait) {
    particleLayer->ShowParticle(true, layoutCentre, wait);
    panel->NextButtonScaleEffect(0);
}

// The back key leaves what plays playing through the fade, and a loop must not outlast its scene.
void Activity::onExit() {
    for (const EffectId id : loops) {
        audio().stopEffect(id);
    }
}

} // namespace pasture
