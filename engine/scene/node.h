// A node of the scene graph: a place, children, and the actions and timers that die with it.
#pragma once

#include "engine/action/action.h"
#include "engine/base/geometry.h"
#include "engine/scene/timers.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Canvas;
class Node;
using NodeRef = std::shared_ptr<Node>;

// Never 0, so that stopping 0 is harmless.
using ActionId = std::uint64_t;

namespace Anchor {
inline constexpr Vec2 Centre{0.5F, 0.5F};
inline constexpr Vec2 Top{0.5F, 1};
inline constexpr Vec2 Bottom{0.5F, 0};
inline constexpr Vec2 Left{0, 0.5F};
inline constexpr Vec2 Right{1, 0.5F};
inline constexpr Vec2 BottomLeft{0, 0};
} // namespace Anchor

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // How many nodes exist, for finding leaks.
    [[nodiscard]] static int liveCount();

    // --- Place and looks. Rotation is in degrees, clockwise; opacity is not inherited.

    [[nodiscard]] Vec2 position() const { return place; }
    void setPosition(Vec2 point) { place = point; }
    void setX(float x) { place.x = x; }
    void setY(float y) { place.y = y; }
    [[nodiscard]] Vec2 scale() const { return stretch; }
    void setScale(Vec2 scale) { stretch = scale; }
    void setScale(float scale) { stretch = {scale, scale}; }
    void setScaleX(float scale) { stretch.x = scale; }
    void setScaleY(float scale) { stretch.y = scale; }
    [[nodiscard]] float rotation() const { return angle; }
    void setRotation(float degrees) { angle = degrees; }
    [[nodiscard]] Vec2 anchor() const { return pivot; }
    void setAnchor(Vec2 fraction) { pivot = fraction; }
    [[nodiscard]] Size size() const { return extent; }
    void setSize(Size size) { extent = size; }
    // Layers are placed by their corner, although they scale and turn about their anchor.
    void setPlacedByCorner(bool on) { placedByCorner = on; }
    // A turn about the upright axis. It shows in the drawing only.
    void setViewAngle(float degrees) { viewAngle = degrees; }

    [[nodiscard]] int opacity() const { return alpha; }
    // Saturates at 0 and 255.
    void setOpacity(int opacity);
    [[nodiscard]] bool isVisible() const { return visible; }
    void setVisible(bool on) { visible = on; }
    // Visible, and so is every ancestor.
    [[nodiscard]] bool isShown() const;
    [[nodiscard]] int tag() const { return label; }
    void setTag(int tag) { label = tag; }

    // Relative actions move and turn a node through these. The sums let "to" actions respect them.
    void nudge(Vec2 offset);
    void twist(float degrees);
    [[nodiscard]] Vec2 drift() const { return nudged; }
    [[nodiscard]] float spin() const { return twisted; }

    // --- Spaces. The world is the design area.

    [[nodiscard]] Transform toParentTransform() const { return transformAtScale(stretch); }
    [[nodiscard]] Transform toWorldTransform() const;
    [[nodiscard]] Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    // Into a node of scale 0 this gives a point so far away that it hits nothing.
    [[nodiscard]] Vec2 toLocal(Vec2 world) const;
    // Where this node stands, in the space of `other`.
    [[nodiscard]] Vec2 positionIn(const Node& other) const;
    // What the node itself covers, in its own space.
    [[nodiscard]] virtual Rect localBox() const { return {0, 0, extent.width, extent.height}; }
    // The same in the parent's space, without children, and valid while hidden.
    [[nodiscard]] Rect box() const { return toParentTransform().apply(localBox()); }

    // --- The tree. Children draw by z, then by order of arrival; negative z draws behind the parent.

    // A child that has another parent is moved, with its actions and timers.
    template <class Kind>
    Kind& add(std::shared_ptr<Kind> child, int z = 0) {
        Kind& added = *child;
        adopt(std::move(child), z);
        return added;
    }
    // Ends the actions and timers of the node and all below it. They stay valid until the tick ends.
    void removeFromParent();
    [[nodiscard]] Node* parent() const { return owner; }
    [[nodiscard]] const std::vector<NodeRef>& children() const { return members; }
    [[nodiscard]] Node* childByTag(int tag) const;
    [[nodiscard]] int z() const { return depth; }
    // Counts as a new arrival.
    void setZ(int z);
    // Part of a scene that is on the screen or fading in.
    [[nodiscard]] bool isRunning() const { return running; }

    // --- Actions and timers. They begin with the next tick, and not before the scene is entered.

    ActionId run(Action action);
    // Runs the steps as a sequence.
    template <class... More>
    ActionId run(Action first, Action second, More... more) {
        std::vector<Action> steps;
        steps.push_back(std::move(first));
        steps.push_back(std::move(second));
        (steps.push_back(std::move(more)), ...);
        return runSequence(std::move(steps));
    }
    void stopAction(ActionId id);
    void stopAllActions();
    [[nodiscard]] int actionCount() const { return static_cast<int>(actions.size()); }

    // Scheduling a method that is pending keeps its deadline and changes only its interval.
    template <class Self>
    void schedule(void (Self::*method)(), const Timing& timing = {}) {
        timers.add(
            timerKey(method), [self = static_cast<Self*>(this), method] { (self->*method)(); }, timing);
    }
    template <class Self>
    void scheduleOnce(void (Self::*method)(), float seconds) {
        schedule(method, {.repeat = 0, .delay = seconds});
    }
    // Drops a pending run first, so that the new deadline holds.
    template <class Self>
    void rescheduleOnce(void (Self::*method)(), float seconds) {
        unschedule(method);
        scheduleOnce(method, seconds);
    }
    template <class Self>
    void unschedule(void (Self::*method)()) {
        timers.cancel(timerKey(method));
    }
    template <class Self>
    [[nodiscard]] bool isScheduled(void (Self::*method)()) const {
        return timers.has(timerKey(method));
    }
    // A timer without a name, for a call that carries values. Only `unscheduleAll` cancels it.
    void after(float seconds, std::function<void()> callback);
    void unscheduleAll() { timers.cancelAll(); }

    // Holds the actions, timers and per-frame step of this one node, never of its children.
    void pause() { paused = true; }
    void resume() { paused = false; }
    [[nodiscard]] bool isPaused() const { return paused; }

    void drawTree(Canvas& canvas, const Transform& parentToWorld) const;

protected:
    virtual void onEnter() {}
    virtual void onExit() {}
    // Every tick, after all actions and timers, parents before their children.
    virtual void update(float /*seconds*/) {}
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWorld*/) const {}

private:
    friend class Director;
    struct RunningAction;

    [[nodiscard]] Transform transformAtScale(Vec2 scale) const;
    void adopt(NodeRef child, int z);
    NodeRef detach();
    void enterTree();
    void exitTree();
    ActionId runSequence(std::vector<Action> steps);
    // Only actions up to `newest` move, so that one started during a tick waits for the next.
    void advanceActions(double seconds, ActionId newest);
    [[nodiscard]] static ActionId newestAction();

    Vec2 place;
    Vec2 stretch{1, 1};
    Vec2 pivot;
    Size extent;
    float angle = 0;
    float viewAngle = 0;
    Vec2 nudged;
    float twisted = 0;
    int depth = 0;
    int label = -1;
    std::uint8_t alpha = 255;
    bool visible = true;
    bool placedByCorner = false;
    bool running = false;
    bool paused = false;

    Node* owner = nullptr;
    std::vector<NodeRef> members;
    std::vector<std::shared_ptr<RunningAction>> actions;
    Timers timers;
};

// Nodes are always made through this, since parents share in owning them.
template <class Kind, class... Arguments>
[[nodiscard]] std::shared_ptr<Kind> make(Arguments&&... arguments) {
    return std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
}

} // namespace engine
