// Small movements that scenery and buttons make all over the farm.
#pragma once

#include "engine/action/actions.h"
#include "game/app/design.h"

namespace pasture {

// Leans to `degrees` and to the other side, for ever; each lean takes `seconds`.
[[nodiscard]] inline Action sway(float seconds, float degrees) {
    return forever(rotateTo(seconds, degrees), rotateTo(seconds, -degrees));
}

// Turns by `degrees` and back, for ever.
[[nodiscard]] inline Action rock(float seconds, float degrees) {
    return forever(rotateBy(seconds, degrees), rotateBy(seconds, -degrees));
}

[[nodiscard]] inline Action spinForever(float secondsPerTurn) {
    return forever(rotateBy(secondsPerTurn, 360));
}

// Scales to `there` and then to `back`, once; each way takes `seconds`.
[[nodiscard]] inline Action pulse(float seconds, Vec2 there, Vec2 back) {
    return sequence(scaleTo(seconds, there), scaleTo(seconds, back));
}

// Wide, tall, and at rest again.
[[nodiscard]] inline Action squash(float larger, float smaller, Vec2 rest) {
    return sequence(scaleTo(0.1F, Vec2{fx * larger, fy * smaller}),
                    scaleTo(0.1F, Vec2{fx * smaller, fy * larger}), scaleTo(0.1F, rest));
}

// Crosses to `exit` and comes round again from `entry`, for ever. The first pass starts where the node is.
[[nodiscard]] inline Action driftAcross(float seconds, Vec2 exit, Vec2 entry) {
    return forever(moveTo(seconds, exit), placeAt(entry));
}

// Makes a tapped thing tappable again after `wait`.
[[nodiscard]] inline Action rearm(float wait) {
    return sequence(delay(wait), fadeTo(0.2F, OpacityFlag::Armed));
}

} // namespace pasture
