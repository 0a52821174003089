// The iris is one dark sheet with a hole in its middle.
#include "game/ui/round_fade.h"

#include "game/app/scene_layer.h"

namespace pasture {
namespace {

// The sheet is measured against the whole window, not the layout box.
constexpr float closedScale = (windowSize.width / 1024 + windowSize.height / 768) / 2;
constexpr float openScale = 17 * closedScale;

} // namespace

SceneRef CCTransitionRoundFade::create(float duration, SceneRef scene) {
    return make<CCTransitionRoundFade>(duration, std::move(scene));
}

void CCTransitionRoundFade::onEnter() {
    constexpr Vec2 middle{windowSize.width / 2, windowSize.height / 2};
    Sprite& iris = placeOn(*this, "CCTransitionRoundFade.png",
                           {.offset = middle, .scale = unscaled * openScale, .z = 2});
    iris.run(scaleTo(duration() / 2, closedScale), call([this] { hideOutShowIn(); }),
             scaleTo(duration() / 2, openScale), call([this] { finish(); }));
}

} // namespace pasture
