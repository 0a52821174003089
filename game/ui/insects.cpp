// The insects' wing beat and their way across the screen.
#include "game/ui/insects.h"

#include "game/app/scene_layer.h"

namespace pasture {
namespace {

// Sends two sprites to and fro between points beyond the sides of the screen. Each runs two
// endless actions side by side, the wing beat and the path, and is turned to face its way before
// each leg.
constexpr const char* wingPictures = "FV_Insect_animation_%d.png";
constexpr float offLeft = -200;
constexpr float offRight = 1300;
constexpr float climb = 100;
constexpr float crossingSeconds = 15;

// The pictures face left.
Action cross(DesignPoint from, DesignPoint to) {
    return sequence(flipX(to.x > from.x), moveTo(crossingSeconds, to));
}

void release(Node& layer, DesignPoint home, DesignPoint turn, int wingFrames) {
    Sprite& insect = placeOn(layer, numbered(wingPictures, 1), {.at = home, .scale = meanScale});
    insect.run(forever(animate(frames(wingPictures, 1, wingFrames), 0.1F)));
    insect.run(forever(cross(home, turn), cross(turn, home)));
}

} // namespace

void releaseInsects(Node& layer, const InsectFlight& flight) {
    // With `fromLeft` at 500, this one reaches the right side at 400 and returns to 500. A leg is
    // 1500 units wide and takes 15 s.
    release(layer, {offLeft, flight.fromLeft}, {offRight, flight.fromLeft - climb}, flight.wingFrames);
    release(layer, {offRight, flight.fromRight}, {offLeft, flight.fromRight + climb}, flight.wingFrames);
}

} // namespace pasture
