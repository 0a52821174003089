// The tick, and the hand-over from one scene to the next.
#include "engine/scene/director.h"

#include "engine/base/frame_clock.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

void listTree(Node& node, std::vector<Node*>& list) {
    list.push_back(&node);
    for (const NodeRef& child : node.children()) {
        listTree(*child, list);
    }
}

bool isAwake(const Node& node) {
    return node.isRunning() && !node.isPaused();
}

} // namespace

void Director::replaceScene(SceneRef sceneOrTransition) {
    if (next) {
        keepUntilTickEnds(std::move(next));
    }
    next = std::move(sceneOrTransition);
    if (!scene) {
        startNextScene();
    }
}

void Director::showNow(SceneRef shown) {
    endScenes();
    replaceScene(std::move(shown));
}

void Director::endScenes() {
    endTransition();
    if (scene) {
        scene->exitTree();
    }
    scene.reset();
    next.reset();
    removed.clear();
}

std::vector<Node*> Director::roots() const {
    std::vector<Node*> all{transition ? transition->outgoing.get() : nullptr, scene.get(), transition.get()};
    std::erase(all, nullptr);
    return all;
}

void Director::tick() {
    input.deliver(isChangingScene() ? nullptr : scene.get());
    runActionsAndTimers();
    runSteps();
    if (transition && transition->finished) {
        endTransition();
    }
    if (next) {
        startNextScene();
    }
    removed.clear();
}

void Director::draw(Canvas& canvas) const {
    for (const Node* root : roots()) {
        root->drawTree(canvas, {});
    }
}

void Director::listRunningNodes() {
    nodes.clear();
    for (Node* root : roots()) {
        listTree(*root, nodes);
    }
}

// Whatever is started from here on waits for the next tick, so that it gets its time in full.
void Director::runActionsAndTimers() {
    listRunningNodes();
    const ActionId newest = Node::newestAction();
    std::vector<std::pair<Node*, Timers::TimerRef>> due;
    for (Node* node : nodes) {
        if (!node->timers.empty() && isAwake(*node)) {
            for (Timers::TimerRef& timer : node->timers.advance(tickSeconds)) {
                due.emplace_back(node, std::move(timer));
            }
        }
    }
    for (Node* node : nodes) {
        if (node->actionCount() > 0 && isAwake(*node)) {
            node->advanceActions(tickSeconds, newest);
        }
    }
    std::ranges::sort(due, {}, [](const auto& entry) { return entry.second->order; });
    for (const auto& [node, timer] : due) {
        if (isAwake(*node)) {
            node->timers.fire(timer);
        }
    }
}

void Director::runSteps() {
    listRunningNodes();
    for (Node* node : nodes) {
        if (isAwake(*node)) {
            node->update(static_cast<float>(tickSeconds));
        }
    }
}

void Director::endTransition() {
    if (!transition) {
        return;
    }
    transition->exitTree();
    if (transition->outgoing) {
        transition->outgoing->exitTree();
    }
    transition.reset();
    scene->setVisible(true);
}

void Director::startNextScene() {
    SceneRef coming = std::exchange(next, nullptr);
    endTransition();
    transition = std::dynamic_pointer_cast<Transition>(coming);
    if (transition) {
        transition->outgoing = std::exchange(scene, transition->incoming);
        transition->enterTree();
    } else if (const SceneRef outgoing = std::exchange(scene, std::move(coming))) {
        outgoing->exitTree();
    }
    scene->enterTree();
    if (onSceneStart) {
        onSceneStart(*scene);
    }
}

} // namespace engine
