// A node's place in space and in the tree, and how a tree is drawn.
#include "engine/scene/node.h"

#include "engine/scene/director.h"
#include "engine/services.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int liveNodes = 0;

} // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    // A child held elsewhere can outlive its parent, so its raw `owner` pointer must not be left
    // dangling.
    for (const NodeRef& child : members) {
        child->owner = nullptr;
    }
    --liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

void Node::setOpacity(int opacity) {
    alpha = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

bool Node::isShown() const {
    return visible && (owner == nullptr || owner->isShown());
}

void Node::nudge(Vec2 offset) {
    place = place + offset;
    nudged = nudged + offset;
}

void Node::twist(float degrees) {
    angle += degrees;
    twisted += degrees;
}

Transform Node::transformAtScale(Vec2 scale) const {
    const float cosine = angle == 0 ? 1 : std::cos(radians(angle));
    const float sine = angle == 0 ? 0 : std::sin(radians(angle));
    Transform transform{
        .a = cosine * scale.x, .b = -sine * scale.x, .c = sine * scale.y, .d = cosine * scale.y};
    const Vec2 anchorPoint{pivot.x * extent.width, pivot.y * extent.height};
    // Solves for the origin that keeps the anchor point fixed under scale and turn. For size 100
    // by 50, a centred anchor, scale 2 and `place` (0, 0), the anchor point (50, 25) becomes (100,
    // 50), so the origin is (-100, -50), or (-50, -25) when placed by corner.
    const Vec2 origin = place + ((placedByCorner ? anchorPoint : Vec2{}) - transform.apply(anchorPoint));
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWorldTransform() const {
    return owner != nullptr ? owner->toWorldTransform() * toParentTransform() : toParentTransform();
}

Vec2 Node::toLocal(Vec2 world) const {
    constexpr Vec2 nowhere{-1e12F, -1e12F};
    const std::optional<Transform> fromWorld = toWorldTransform().inverse();
    return fromWorld ? fromWorld->apply(world) : nowhere;
}

Vec2 Node::positionIn(const Node& other) const {
    return other.toLocal(owner != nullptr ? owner->toWorld(place) : place);
}

void Node::adopt(NodeRef child, int z) {
    Node& adopted = *child;
    // Leaves the old parent without `exitTree`, so actions and timers survive the move. The old
    // parent may be this very node, which is how `setZ` sorts a child anew.
    adopted.detach();
    adopted.owner = this;
    adopted.depth = z;
    // The upper bound lies behind equal depths: a new 0 among 0, 0, 1 goes in third.
    members.insert(std::ranges::upper_bound(members, z, {}, &Node::depth), std::move(child));
    if (running) {
        adopted.enterTree();
    }
}

NodeRef Node::detach() {
    NodeRef self = shared_from_this();
    if (owner != nullptr) {
        std::erase(owner->members, self);
        owner = nullptr;
    }
    return self;
}

void Node::removeFromParent() {
    if (owner != nullptr) {
        // Exits while still attached, so `onExit` can reach the parent. The director then holds
        // the node, as the caller may be one of its own methods.
        exitTree();
        director().keepUntilTickEnds(detach());
    }
}

Node* Node::childByTag(int tag) const {
    // Searches direct children only and takes the first match; untagged nodes all carry -1.
    const auto found = std::ranges::find(members, tag, &Node::label);
    return found != members.end() ? found->get() : nullptr;
}

void Node::setZ(int z) {
    if (owner != nullptr) {
        owner->adopt(shared_from_this(), z);
    }
    depth = z;
}

void Node::enterTree() {
    if (running) {
        return;
    }
    // Set before `onEnter`, so that children added there are entered by `adopt` at once; the loop
    // below then passes over them harmlessly.
    running = true;
    onEnter();
    // A copy, because callbacks may add or remove children during the walk.
    for (const NodeRef& child : std::vector(members)) {
        child->enterTree();
    }
}

void Node::exitTree() {
    for (const NodeRef& child : std::vector(members)) {
        child->exitTree();
    }
    if (running) {
        running = false;
        onExit();
    }
    // Done even if the node never ran, since actions and timers can be set before entry, and after
    // `onExit`, so that what it starts ends too.
    stopAllActions();
    unscheduleAll();
}

void Node::drawTree(Canvas& canvas, const Transform& parentToWorld) const {
    if (!visible || stretch.x == 0 || stretch.y == 0) {
        return;
    }
    // A view angle of 60 degrees halves the drawn width.
    const float foreshortening = viewAngle == 0 ? 1 : std::cos(radians(viewAngle));
    const Transform toWorld = parentToWorld * transformAtScale({stretch.x * foreshortening, stretch.y});
    auto child = members.begin();
    for (; child != members.end() && (*child)->depth < 0; ++child) {
        (*child)->drawTree(canvas, toWorld);
    }
    // Only the node's own picture is skipped at opacity 0; its children still draw.
    if (alpha != 0) {
        draw(canvas, toWorld);
    }
    for (; child != members.end(); ++child) {
        (*child)->drawTree(canvas, toWorld);
    }
}

} // namespace engine
