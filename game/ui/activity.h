// What every activity has: the panel, a hint layer, a particle layer and a voice gate.
#pragma once

#include "game/app/scene_layer.h"
#include "game/ui/gate.h"
#include "game/ui/hint_animation.h"
#include "game/ui/particle_setup.h"
#include "game/ui/setting_panel.h"
#include "game/ui/timed_actions.h"

#include <span>

namespace pasture {

class Activity : public SceneLayer, public PanelOwner {
protected:
    // Scenes call these from their set-up, in their own order: of equal z, the later is in front.
    void addPanel(int z = 1000);
    void addHintLayer(int z);
    void addParticleLayer(int z);

    // A looped effect, which ends with the scene if it is not stopped before.
    EffectId playLoop(std::string_view file);

    // Silent while the voice gate is shut; otherwise it shuts the gate behind the line.
    void sayOneOf(std::span<const char* const> lines, float secondsShut);
    // The large burst comes after `wait`; Next beckons at once.
    void celebrateFinish(float wait);
    void onExit() override;

    SettingPanel* panel = nullptr;
    HintAnimation* hintLayer = nullptr;
    ParticleSetup* particleLayer = nullptr;
    Gate voiceGate{*this};

private:
    std::vector<EffectId> loops;
};

} // namespace pasture
