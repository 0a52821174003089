// How a node runs its actions. Any of them may call back and stop itself, the others, or the node.
#include "engine/action/actions.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace engine {
namespace {

ActionId lastId = 0;

} // namespace

struct Node::RunningAction {
    ActionId id;
    Action action;
    ActionRun run;
};

ActionId Node::newestAction() {
    return lastId;
}

ActionId Node::run(Action action) {
    actions.push_back(std::make_shared<RunningAction>(RunningAction{++lastId, std::move(action), {*this}}));
    return lastId;
}

ActionId Node::runSequence(std::vector<Action> steps) {
    return run(sequence(std::move(steps)));
}

void Node::stopAction(ActionId id) {
    const auto found = std::ranges::find(actions, id, &RunningAction::id);
    if (found != actions.end()) {
        const std::shared_ptr<RunningAction> stopping = *found;
        actions.erase(found);
        stopping->run.stopped = true;
        stopping->action.stop(*this);
    }
}

void Node::stopAllActions() {
    while (!actions.empty()) {
        stopAction(actions.back()->id);
    }
}

void Node::advanceActions(double seconds, ActionId newest) {
    // The list is in order of id, so the next action can be found again whatever a callback did to it.
    for (ActionId done = 0; !paused;) {
        const auto next = std::ranges::upper_bound(actions, done, {}, &RunningAction::id);
        if (next == actions.end() || (*next)->id > newest) {
            return;
        }
        const std::shared_ptr<RunningAction> current = *next;
        done = current->id;
        if (current->action.advance(current->run, seconds)) {
            stopAction(current->id);
        }
    }
}

void Node::after(float seconds, std::function<void()> callback) {
    timers.add(std::nullopt, std::move(callback), {.repeat = 0, .delay = seconds});
}

} // namespace engine
