// The road of a touch, from the host to a button or to the layers.
#include "engine/scene/input.h"

#include "engine/scene/layer.h"
#include "engine/scene/menu.h"

namespace engine {
namespace {

void listFrontToBack(Node& node, std::vector<Node*>& list) {
    auto child = node.children().rbegin();
    for (; child != node.children().rend() && (*child)->z() >= 0; ++child) {
        listFrontToBack(**child, list);
    }
    list.push_back(&node);
    for (; child != node.children().rend(); ++child) {
        listFrontToBack(**child, list);
    }
}

} // namespace

// The followed finger cannot come down again unless its lift was lost on the way, so its old touch is over:
// it ends as a cancelled one, and the new touch is heard from where the finger came down.
void Input::touchDown(Vec2 point, int finger) {
    if (followedFinger && (followedFinger == finger || followedIsResting())) {
        touchCancel();
    }
    if (!followedFinger) {
        followedFinger = finger;
        lastPoint = point;
        restPoint = point;
        stillSince = ticks;
        queue.push_back({Kind::Began, point});
    }
}

void Input::touchMove(Vec2 point, int finger) {
    if (followedFinger != finger || point == lastPoint) {
        return;
    }
    lastPoint = point;
    if (distance(point, restPoint) > stillRadius) {
        restPoint = point;
        stillSince = ticks;
    }
    // Rubbing counts moves, so a fast mouse must not give more of them than a finger.
    if (!queue.empty() && queue.back().kind == Kind::Moved) {
        queue.pop_back();
    }
    queue.push_back({Kind::Moved, point});
}

void Input::touchUp(Vec2 point, int finger) {
    if (followedFinger == finger) {
        followedFinger.reset();
        queue.push_back({Kind::Ended, point});
    }
}

void Input::touchCancel() {
    if (followedFinger) {
        followedFinger.reset();
        queue.push_back({Kind::Cancelled, lastPoint});
    }
}

void Input::backKey() {
    queue.push_back({Kind::BackKey, {}});
}

void Input::deliver(Node* scene) {
    ++ticks;
    if (scene == nullptr) {
        queue.clear();
        pressed.reset();
        return;
    }
    bool moved = false;
    while (!queue.empty() && !(moved && queue.front().kind == Kind::Moved)) {
        const Event event = queue.front();
        queue.erase(queue.begin());
        moved = moved || event.kind == Kind::Moved;

        std::vector<Node*> frontToBack;
        listFrontToBack(*scene, frontToBack);
        if (event.kind == Kind::BackKey || !offerToMenus(event, frontToBack)) {
            offerToLayers(event, frontToBack);
        }
    }
}

bool Input::offerToMenus(const Event& event, const std::vector<Node*>& frontToBack) {
    if (event.kind == Kind::Began) {
        for (Node* node : frontToBack) {
            if (auto* item = dynamic_cast<MenuItem*>(node); item != nullptr && item->takes(event.point)) {
                pressed = std::static_pointer_cast<MenuItem>(item->shared_from_this());
                break;
            }
        }
    }
    if (!pressed) {
        return false;
    }
    // A cancelled touch lets its button go without pressing it.
    if (event.kind == Kind::Ended || event.kind == Kind::Cancelled) {
        const std::shared_ptr<MenuItem> item = pressed->lock();
        pressed.reset();
        if (event.kind == Kind::Ended && item && item->isRunning() && item->takes(event.point)) {
            item->activate();
        }
    }
    return true;
}

void Input::offerToLayers(const Event& event, const std::vector<Node*>& frontToBack) {
    // Who listens is settled first: a layer that this very event switches on must not get it as well.
    const auto listens = [&event](const Layer& layer) {
        return layer.isRunning() &&
               (event.kind == Kind::BackKey ? layer.isKeypadEnabled() : layer.isTouchEnabled());
    };
    std::vector<Layer*> listeners;
    for (Node* node : frontToBack) {
        if (auto* layer = dynamic_cast<Layer*>(node); layer != nullptr && listens(*layer)) {
            listeners.push_back(layer);
        }
    }
    for (Layer* layer : listeners) {
        if (!listens(*layer)) {
            continue;
        }
        const Vec2 point = layer->toLocal(event.point);
        switch (event.kind) {
        case Kind::Began:
            layer->touchBegan(point);
            break;
        case Kind::Moved:
            layer->touchMoved(point);
            break;
        case Kind::Ended:
            layer->touchEnded(point);
            break;
        case Kind::Cancelled:
            layer->touchCancelled(point);
            break;
        case Kind::BackKey:
            layer->keyBackClicked();
            break;
        }
    }
}

} // namespace engine
