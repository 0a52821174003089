// The change of scene: an iris closes over the old one and opens over the new.
#pragma once

#include "engine/scene/layer.h"

namespace pasture {

class CCTransitionRoundFade : public engine::Transition {
public:
    using Transition::Transition;

    [[nodiscard]] static engine::SceneRef create(float duration, engine::SceneRef scene);

private:
    void onEnter() override;
};

} // namespace pasture
