// Where the basket and its arrows stand, and how they move.
#include "game/activities/eggs/egg_basket.h"

#include <algorithm>

namespace pasture {
namespace {

// Makes a basket that an egg can drop into: the back lies on layer 1, a caught egg on 2 and the
// front on 3. A hidden egg picture at the rim decides what is caught, and slideTo moves it along
// with both visible parts. DragArrows works apart from the basket; its owner repeats wave and
// parks the arrows once dragging starts.
constexpr int backZ = EggBasket::insideZ - 1;
constexpr int frontZ = EggBasket::insideZ + 1;
constexpr DesignPoint start{512, 110};
constexpr DesignPoint upToRim{0, 50};
constexpr float leftmost = 100 * fx - I5_Width;
constexpr float rightmost = 929 * fx + I5_Width;

struct Arrow {
    float x;
    int opacity;
};
constexpr std::array<Arrow, 8> arrows{
    {{671, 70}, {701, 140}, {731, 180}, {761, 250}, {351, 70}, {321, 140}, {291, 180}, {261, 250}}};
constexpr float secondsBetweenWinks = 0.3F;

} // namespace

EggBasket::EggBasket(Node& scene)
    : basketBack(placeOn(scene, "phase2_rockstaregg_basket-back.png", {.at = start, .z = backZ})),
      basketFront(placeOn(scene, "phase2_rockstaregg_basket-front.png", {.at = start, .z = frontZ})),
      catchZone(placeOn(scene, "phase2_rockstareggpanel_egg01.png",
                        {.at = start + upToRim, .scale = {0.7F * fx, fy}, .z = frontZ})) {
    // Hidden, yet its box still serves catches().
    catchZone.setVisible(false);
}

void EggBasket::slideTo(float x) {
    for (Sprite* part : {&basketBack, &basketFront, &catchZone}) {
        // Clamping the shared x keeps the three parts together, even when the finger is beyond an
        // edge.
        part->setX(std::clamp(x, leftmost, rightmost));
    }
}

DragArrows::DragArrows(Node& scene) {
    for (const auto& [x, opacity] : arrows) {
        Sprite& arrow = placeOn(scene, "phase2_roosteregghintbutton.png",
                                {.at = {x, 95}, .z = frontZ, .opacity = opacity});
        arrow.setFlipX(x < start.x);
        hintArrows.push_back(&arrow);
    }
}

void DragArrows::wave() {
    float wait = 0;
    for (Sprite* arrow : hintArrows) {
        arrow->run(delay(wait), hide(), delay(0.15F), show());
        // The eight arrows wait from 0 to 2.1 seconds, so the last one winks just as the period of
        // 2.1 ends.
        wait += secondsBetweenWinks;
    }
}

void DragArrows::park() {
    for (Sprite* arrow : hintArrows) {
        arrow->setPosition(ParkedPosition);
    }
}

} // namespace pasture
