// Makes the hand, and starts and ends its hopping.
#include "game/ui/pointing_hand.h"

namespace pasture {

// One sprite serves hint after hint: it is made parked and hidden, and pointAt and withdraw both
// drop its running actions first, so that no endless hop outlives its hint.
Sprite& addPointingHand(Node& parent, int z) {
    Sprite& hand =
        placeOn(parent, "Indication_Hand.png",
                {.offset = ParkedPosition, .scale = meanScale * 0.75F, .z = z, .anchor = {0.1F, 0.9F}});
    hand.setVisible(false);
    return hand;
}

void pointAt(Sprite& hand, Vec2 point) {
    hand.stopAllActions();
    hand.setPosition(point);
    hand.run(forever(show(), jumpBy(0.75F, {}, 20 * fy)));
}

void withdraw(Sprite& hand) {
    hand.stopAllActions();
    hand.setVisible(false);
}

} // namespace pasture
