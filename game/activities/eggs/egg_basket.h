// The basket that slides along the ground, and the arrows that invite the first drag.
#pragma once

#include "game/app/scene_layer.h"

namespace pasture {

// Its parts are children of the scene, so that an egg can fall between the back and the front.
class EggBasket {
public:
    static constexpr int insideZ = 2;

    explicit EggBasket(Node& scene);

    [[nodiscard]] bool holds(Vec2 finger) const { return basketBack.box().holds(finger); }
    [[nodiscard]] bool catches(const Node& egg) const { return catchZone.box().meets(egg.box()); }
    // It stops at the edges of the window.
    void slideTo(float x);

private:
    Sprite& basketBack;
    Sprite& basketFront;
    Sprite& catchZone;
};

class DragArrows {
public:
    // From one wave to the next.
    static constexpr float period = 2.1F;

    explicit DragArrows(Node& scene);

    // The arrows wink in turn: outwards on the right, then outwards on the left.
    void wave();
    void park();

private:
    std::vector<Sprite*> hintArrows;
};

} // namespace pasture
