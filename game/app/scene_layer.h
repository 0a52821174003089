// What every screen is made of: a layer with timed touch and back key, and the way to put things on it.
#pragma once

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/layer.h"
#include "engine/scene/skeleton.h"
#include "engine/scene/sprite.h"
#include "engine/services.h"
#include "game/app/design.h"

namespace pasture {

struct Placement {
    DesignPoint at;
    // In the parent's own points, added to `at`. Children of sprites and skeletons are placed by this alone.
    Vec2 offset;
    Vec2 scale = axisScale;
    int z = 0;
    Vec2 anchor = Anchor::Centre;
    float rotation = 0;
    int opacity = 255;
};

// Full-screen pictures are drawn at the window's size.
[[nodiscard]] constexpr Placement fullScreen(int z = 0) {
    return {.at = layoutCentre, .scale = unscaled, .z = z};
}
// For a child of a sprite or a skeleton, which takes its parent's scale.
[[nodiscard]] constexpr Placement attachedAt(Vec2 offset, int z = 0) {
    return {.offset = offset, .scale = unscaled, .z = z};
}

void arrange(Node& node, const Placement& placement);

template <class Kind>
Kind& placeOn(Node& parent, std::shared_ptr<Kind> node, const Placement& placement) {
    arrange(*node, placement);
    return parent.add(std::move(node), placement.z);
}
Sprite& placeOn(Node& parent, std::string_view file, const Placement& placement);

// Whether a touch at `point` takes the node: it is there, and not busy with an earlier touch.
[[nodiscard]] inline bool isArmedAt(const Node& node, Vec2 point) {
    return node.opacity() == OpacityFlag::Armed && node.box().holds(point);
}

class SceneLayer : public Layer {
public:
    // The set-up. It runs at once when the layer is created, while the scene before may still be showing.
    virtual void init() = 0;

    void SetKeypadON() { setKeypadEnabled(true); }
    void setTouchON() { setTouchEnabled(true); }
    // Of several calls in a row, the last deadline holds.
    void SetTouchOffWithDuration(float seconds);

protected:
    Sprite& place(std::string_view file, const Placement& placement) {
        return placeOn(*this, file, placement);
    }
    template <class Kind>
    Kind& place(std::shared_ptr<Kind> node, const Placement& placement) {
        return placeOn(*this, std::move(node), placement);
    }
    Skeleton& placeSkeleton(std::string_view name, float loadScale, const Placement& placement);

    // Puts the layout box in the middle of the window.
    void centreLayoutBox() { setX(I5_Width); }
    // Reports the screen as the product's name, an underscore and `name`.
    void sendScreenView(std::string_view name);
};

// Gives a layer class its `create` and `scene`.
template <class Self, class Base = SceneLayer>
class Screen : public Base {
public:
    using Base::Base;

    [[nodiscard]] static std::shared_ptr<Self> create() {
        auto layer = make<Self>();
        static_cast<SceneLayer&>(*layer).init();
        return layer;
    }

    [[nodiscard]] static SceneRef scene() {
        auto root = make<Scene>();
        root->add(create());
        return root;
    }
};

// The sound of a button.
EffectId playButtonSound();
// For the debug log.
void logTouch(Vec2 point);
void printAllAnimationList(const Skeleton& skeleton);

} // namespace pasture
