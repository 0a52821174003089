// The hand's and the ring's canned animations.
#include "game/ui/hint_animation.h"

#include "game/ui/motions.h"

namespace pasture {
namespace {

// Drives two sprites, a hand and a ring, which `init` creates once, transparent and far away. A
// hint stops what its sprite was doing, undoes leftovers of earlier hints, moves it into place and
// starts new actions; hiding only parks the sprite for the next hint. The static helpers work on
// any node and touch neither sprite.
constexpr Vec2 firstRest{1000000, 1000000};
// Not `ParkedPosition`: a parked tool must not meet the parked ring.
constexpr Vec2 rest{10000, 100000};
constexpr Vec2 handScale = meanScale * 0.5F;
constexpr int aboveEverything = 276447232;

void park(Sprite& sprite) {
    sprite.stopAllActions();
    sprite.setPosition(rest);
    sprite.setOpacity(0);
}

} // namespace

void HintAnimation::init() {
    hand = &place("Indication_Hand.png", {.offset = firstRest, .scale = handScale, .opacity = 0});
    ring = &place("RoundIndication.png", {.offset = firstRest, .scale = meanScale, .opacity = 0});
}

void HintAnimation::takeHandTo(Vec2 point) {
    hand->stopAllActions();
    hand->setRotation(0);
    hand->setPosition(point);
    // A delayed blink that was cut short leaves the hand shrunk to nothing.
    if (hand->scale().x == 0) {
        hand->setScale(handScale);
    }
}

void HintAnimation::OneWayHintAnimation(float wait, Vec2 from, Vec2 to, std::uint32_t times, float seconds) {
    constexpr DesignPoint beside{50, 0};
    takeHandTo(from + beside);
    // `fadeIn(0)` makes a parked hand opaque in one step. After that, visibility alone hides it
    // during the jump back to the start. The last step is `show()`, so the hand stays in view at
    // the start when all the repeats are done.
    hand->run(
        delay(wait), show(), fadeIn(0),
        repeat(times, moveTo(seconds, to + beside), hide(), placeAt(from + beside), delay(0.2F), show()));
}

void HintAnimation::TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, std::uint32_t times, float seconds) {
    takeHandTo(from);
    // A one-way hint cut short between its `hide()` and `show()` leaves the hand invisible, and no
    // fade would bring it back.
    hand->setVisible(true);
    hand->run(delay(wait), fadeIn(0), repeat(times, moveTo(seconds, to), moveTo(seconds, from)));
}

void HintAnimation::BlinkHint(Vec2 point) {
    takeHandTo(point);
    hand->setVisible(true);
    hand->run(forever(fadeIn(0.5F), delay(0.5F), fadeOut(0.3F), delay(0.2F)));
}

void HintAnimation::BlinkHint(Vec2 point, float wait) {
    BlinkHint(point);
    // The blink already runs during the wait, unseen at scale 0, so the hand appears in mid-cycle.
    // A cycle lasts 1.5 s: after a wait of 2 s the hand shows up just as the second fade-in ends.
    hand->setScale(0);
    hand->run(delay(wait), scaleTo(0, axisScale * 0.5F));
}

void HintAnimation::HideHint() {
    park(*hand);
}

void HintAnimation::RoundHint(Vec2 point, float wait) {
    ring->stopAllActions();
    ring->setScale(0);
    ring->setZ(aboveEverything);
    ring->setRotation(0);
    ring->setVisible(true);
    ring->setPosition(point);
    ring->run(delay(wait), fadeTo(0.01F, 255), scaleTo(0, DS * 0.8F));
    // Runs beside the chain above, so the pulse begins at once, but a parked ring stays
    // transparent until the wait is over.
    ring->run(forever(scaleTo(0.5F, DS * 0.3F), delay(0.01F), scaleTo(0.5F, DS * 0.8F), delay(0.01F)));
}

void HintAnimation::HideRoundHint() {
    park(*ring);
}

void HintAnimation::ToolPut(Node& node) {
    StopScalingEffect(node);
    node.run(squash(1.1F, 0.9F, axisScale));
}

void HintAnimation::setScalingEffect(Node& node) {
    StopScalingEffect(node);
    node.run(forever(pulse(0.3F, axisScale * 1.1F, axisScale)));
}

// Ends every action of the node, moves included, and sets `axisScale` whatever scale it had
// before.
void HintAnimation::StopScalingEffect(Node& node) {
    node.stopAllActions();
    node.setScale(axisScale);
}

} // namespace pasture
