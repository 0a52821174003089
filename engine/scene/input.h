// Collects what the host reports between ticks and hands it to menus and layers, front-most first.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class MenuItem;

// Points are in the design area. The first finger down is followed until it lifts; others are ignored.
class Input {
public:
    void touchDown(Vec2 point, int finger = 0);
    void touchMove(Vec2 point, int finger = 0);
    void touchUp(Vec2 point, int finger = 0);
    // A lift where the finger last was.
    void touchCancel();
    void backKey();

    // Hands over what has gathered, but one move at most. Without a scene it is dropped.
    void deliver(Node* scene);

private:
    enum class Kind { Began, Moved, Ended, BackKey };
    struct Event {
        Kind kind;
        Vec2 point;
    };

    [[nodiscard]] bool offerToMenus(const Event& event, const std::vector<Node*>& frontToBack);
    static void offerToLayers(const Event& event, const std::vector<Node*>& frontToBack);

    std::vector<Event> queue;
    std::optional<int> followedFinger;
    Vec2 lastPoint;
    // Set from the touch's start on a button to its end, even if the button goes meanwhile.
    std::optional<std::weak_ptr<MenuItem>> pressed;
};

} // namespace engine
