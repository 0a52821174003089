// Actions that move, turn and scale a node.
#include "engine/action/actions.h"
#include "engine/action/tween.h"
#include "engine/scene/director.h"
#include "engine/services.h"

#include <cmath>

namespace engine {
namespace {

// Builds movement, turning and scaling out of tweens. For position and rotation, a "to" action
// notes its start and sets an absolute value, while a "by" action adds only what has changed since
// its last update. The "to" action then adds the drift or spin gathered since its start, so both
// kinds can run on one node at the same time. Follow stands apart: it has no length and sets the
// position anew each tick.
Vec2 hop(float progress, float height, int jumps) {
    // With 2 jumps and height 40, progress 0.25 is the middle of the first jump and gives the full
    // 40. A whole number of jumps lands on 0 at progress 1.
    const float part = std::fmod(progress * static_cast<float>(jumps), 1.0F);
    return {0, 4 * height * part * (1 - part)};
}

// Where a "to" action set out from, and how far "by" actions had pushed the node until then.
template <class Value>
struct Departure {
    Value from;
    Value drift;
};

class Follow : public Cloned<Follow, Step> {
public:
    // Held weakly, so following does not keep the target alive.
    explicit Follow(Node& target) : target(target.weak_from_this()) {}

    void start(Node& /*node*/) override {}

    Leftover advance(ActionRun& run, double seconds) override {
        const NodeRef followed = target.lock();
        if (!followed) {
            // Once the target is gone the action ends and hands back the whole tick.
            return seconds;
        }
        const Size window = director().designArea();
        // In an area of 800 by 600, a target at (500, 300) puts the node at (-100, 0).
        run.node.setPosition(Vec2{window.width, window.height} / 2 - followed->position());
        return std::nullopt;
    }

private:
    std::weak_ptr<Node> target;
};

} // namespace

Action moveTo(float seconds, Vec2 target) {
    // With height 0 the hop adds nothing, so the jump is a straight line.
    return jumpTo(seconds, target, 0);
}

Action moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0);
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
    return tween(
        seconds,
        [](Node& node) {
            return Departure<Vec2>{node.position(), node.drift()};
        },
        [=](Node& node, const Departure<Vec2>& start, float progress) {
            // Only what was pushed since the start counts, as the noted position already contains
            // any earlier drift.
            const Vec2 pushed = node.drift() - start.drift;
            node.setPosition(blend(start.from, target, progress) + hop(progress, height, jumps) + pushed);
        });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return tween(
        seconds, [](Node&) { return Vec2{}; },
        [=](Node& node, Vec2& travelled, float progress) {
            const Vec2 now = offset * progress + hop(progress, height, jumps);
            // Nudges by the difference alone: an offset of 100 at progress 0.25 and then 0.5
            // nudges by 25 twice. A curve that swings back gives a negative difference and works
            // as well.
            node.nudge(now - travelled);
            travelled = now;
        });
}

Action rotateTo(float seconds, float degrees) {
    return tween(
        seconds,
        [=](Node& node) {
            // Lies between -180 and 180. From 350 to 10 degrees it is 20, so the turn runs from
            // -10 to 10 and not back through 180.
            const float shortWay = std::remainder(degrees - node.rotation(), 360.0F);
            return Departure<float>{degrees - shortWay, node.spin()};
        },
        [=](Node& node, const Departure<float>& start, float progress) {
            node.setRotation(blend(start.from, degrees, progress) + (node.spin() - start.drift));
        });
}

Action rotateBy(float seconds, float degrees) {
    return tween(
        seconds, [](Node&) { return 0.0F; },
        [=](Node& node, float& turned, float progress) {
            // Twists by the difference since the last update, as jumpBy does, so other turns of
            // the node are kept.
            node.twist(degrees * progress - turned);
            turned = degrees * progress;
        });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Vec2{scale, scale});
}

Action scaleTo(float seconds, Vec2 scale) {
    return tween(
        seconds, [](Node& node) { return node.scale(); },
        [=](Node& node, Vec2 from, float progress) { node.setScale(blend(from, scale, progress)); });
}

Action scaleBy(float seconds, float factor) {
    // The factor applies to the scale at the start: (1, 3) with factor 2 is (1.5, 4.5) half way.
    return tween(
        seconds, [](Node& node) { return node.scale(); },
        [=](Node& node, Vec2 from, float progress) { node.setScale(from * blend(1.0F, factor, progress)); });
}

Action orbit(float seconds, float fromDegrees, float byDegrees) {
    return tween(seconds,
                 [=](Node& node, float progress) { node.setViewAngle(fromDegrees + byDegrees * progress); });
}

Action follow(Node& target) {
    return makeAction<Follow>(target);
}

Action placeAt(Vec2 point) {
    return instant([=](Node& node) { node.setPosition(point); });
}

} // namespace engine
