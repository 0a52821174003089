// Collects what the host reports between ticks and hands it to menus and layers, front-most first.
#pragma once

#include "engine/base/frame_clock.h"
#include "engine/scene/node.h"

namespace engine {

class MenuItem;

// Points are in the design area. The first finger down is followed until it lifts; others are ignored. But a
// small hand often rests on the screen: once the followed finger has been still for a second, a new finger
// cancels it and is followed instead. A touch screen never holds a palm perfectly still, so a finger that
// trembles within `stillRadius` of where it came to rest is still. A lift can be lost on its way from the
// system: when the followed finger comes down again, its old touch is cancelled and a new one begins.
class Input {
public:
    // About a millimetre of a phone's screen, a few window points.
    static constexpr float stillRadius = 4;

    void touchDown(Vec2 point, int finger = 0);
    void touchMove(Vec2 point, int finger = 0);
    void touchUp(Vec2 point, int finger = 0);
    // The system took the touch, or a new finger took over from a resting one. No button acts on it, and a
    // layer hears it as `touchCancelled` where the finger last was.
    void touchCancel();
    void backKey();

    // Once a tick. Hands over what has gathered, but one move at most. Without a scene it is dropped.
    void deliver(Node* scene);

private:
    enum class Kind { Began, Moved, Ended, Cancelled, BackKey };
    struct Event {
        Kind kind;
        Vec2 point;
    };

    static constexpr long restingTicks = ticksPerSecond;

    [[nodiscard]] bool followedIsResting() const { return ticks - stillSince >= restingTicks; }
    [[nodiscard]] bool offerToMenus(const Event& event, const std::vector<Node*>& frontToBack);
    static void offerToLayers(const Event& event, const std::vector<Node*>& frontToBack);

    std::vector<Event> queue;
    std::optional<int> followedFinger;
    Vec2 lastPoint;
    // Counted by `deliver`, so that a finger rests by the game's clock, not the host's.
    long ticks = 0;
    // Where and when the followed finger came down, or last moved further than `stillRadius` from there.
    Vec2 restPoint;
    long stillSince = 0;
    // Set from the touch's start on a button to its end, even if the button goes meanwhile.
    std::optional<std::weak_ptr<MenuItem>> pressed;
};

} // namespace engine
