// The life of an action, and the clock of a step of fixed length.
#include "engine/action/action.h"

#include <algorithm>

namespace engine {

// Starts, advances and stops the step that an action owns, and turns elapsed time into eased
// progress for steps of fixed length. Time that a finished step did not need is handed back to the
// caller.
Action::Action(std::unique_ptr<Step> step) : step(std::move(step)) {}
// The copy gets its own step and counts as not started.
Action::Action(const Action& other) : step(other.step->clone()) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

Action& Action::operator=(Action other) noexcept {
    step = std::move(other.step);
    underWay = other.underWay;
    return *this;
}

void Action::start(Node& node) {
    if (!underWay) {
        underWay = true;
        step->start(node);
    }
}

Step::Leftover Action::advance(ActionRun& run, double seconds) {
    start(run.node);
    if (run.stopped) {
        return std::nullopt;
    }
    const Step::Leftover leftover = step->advance(run, seconds);
    if (leftover) {
        stop(run.node);
    }
    // Checked again because a callback inside the step may have stopped the run; its leftover is
    // then dropped.
    return run.stopped ? std::nullopt : leftover;
}

void Action::stop(Node& node) {
    if (underWay) {
        underWay = false;
        step->stop(node);
    }
}

void IntervalStep::start(Node& node) {
    elapsed = 0;
    begin(node);
}

Step::Leftover IntervalStep::advance(ActionRun& run, double seconds) {
    elapsed += seconds;
    // Six ticks of 1/60 s can fall just short of 0.1F, and the tolerance lets them finish. A zero
    // length also ends here, before the division below.
    if (elapsed >= length - timeTolerance) {
        update(run.node, 1);
        return std::max(elapsed - length, 0.0);
    }
    const auto progress = static_cast<float>(elapsed / length);
    update(run.node, easing.curve != nullptr ? easing.curve(progress, easing.period) : progress);
    return std::nullopt;
}

} // namespace engine
