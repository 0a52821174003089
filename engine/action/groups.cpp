// Actions made of other actions: one after another, side by side, and again and again.
#include "engine/action/actions.h"

#include <algorithm>

namespace engine {
namespace {

// Runs child actions through the same start, advance and stop calls that the groups themselves
// answer. advance returns the seconds it did not need once it has finished, and nothing while
// there is more to do. Sequence and Repeat feed what is left to the next step or round, so no time
// is lost where one ends inside a tick. Together gives every unfinished part the same seconds
// instead.
class Sequence : public Cloned<Sequence, Step> {
public:
    explicit Sequence(std::vector<Action> steps) : steps(std::move(steps)) {}

    void start(Node& /*node*/) override { current = 0; }

    Leftover advance(ActionRun& run, double seconds) override {
        for (; current < steps.size(); ++current) {
            const Leftover leftover = steps[current].advance(run, seconds);
            if (!leftover) {
                // `current` stays on this step, so the next tick goes on with it.
                return std::nullopt;
            }
            // If a step needs only 0.1 of a 0.3 second tick, the next step gets the other 0.2 at
            // once.
            seconds = *leftover;
        }
        return seconds;
    }

    void stop(Node& node) override {
        // Only the step under way is stopped. Once the sequence has ended, `current` equals the
        // number of steps and there is none.
        if (current < steps.size()) {
            steps[current].stop(node);
        }
    }

private:
    std::vector<Action> steps;
    std::size_t current = 0;
};

class Together : public Cloned<Together, Step> {
public:
    explicit Together(std::vector<Action> parts) : parts(std::move(parts)) {}

    // All parts read their start before any of them has moved the node.
    void start(Node& node) override {
        finished.assign(parts.size(), false);
        for (Action& part : parts) {
            part.start(node);
        }
    }

    Leftover advance(ActionRun& run, double seconds) override {
        // The group ends with its longest part, so the smallest leftover counts: 0.4 and 0.1 give
        // 0.1. Parts that finished in earlier ticks have no say.
        double least = seconds;
        // A part may stop the whole run, and then the parts after it must not touch the node any
        // more.
        for (std::size_t i = 0; i < parts.size() && !run.stopped; ++i) {
            if (const Leftover leftover = finished[i] ? std::nullopt : parts[i].advance(run, seconds)) {
                finished[i] = true;
                least = std::min(least, *leftover);
            }
        }
        // With no parts nothing is unfinished, so an empty group ends at once and hands back all
        // its time.
        return std::find(finished.begin(), finished.end(), false) == finished.end() ? Leftover(least)
                                                                                    : std::nullopt;
    }

    void stop(Node& node) override {
        // Reaches the parts that have already finished as well as those still running.
        for (Action& part : parts) {
            part.stop(node);
        }
    }

    void setEasing(Easing easing) override {
        // The group has no progress of its own to bend, so each part bends its own.
        for (Action& part : parts) {
            part.setEasing(easing);
        }
    }

private:
    std::vector<Action> parts;
    std::vector<bool> finished;
};

class Repeat : public Cloned<Repeat, Step> {
public:
    Repeat(Action body, std::optional<std::uint32_t> times) : body(std::move(body)), times(times) {}

    void start(Node& /*node*/) override { done = 0; }

    Leftover advance(ActionRun& run, double seconds) override {
        // An empty `times` never equals a count, so the loop has no last round. With 0 the body
        // never runs and all the time is handed back.
        while (done != times) {
            const Leftover leftover = body.advance(run, seconds);
            if (!leftover) {
                return std::nullopt;
            }
            ++done;
            // A body that takes no time runs once a tick, or the tick would never end.
            if (*leftover >= seconds && done != times) {
                // The last round is not held back: 3 rounds of a body that takes no time end in
                // the third tick, with that tick's time still to spend.
                return std::nullopt;
            }
            seconds = *leftover;
        }
        return seconds;
    }

    void stop(Node& node) override { body.stop(node); }

private:
    Action body;
    std::optional<std::uint32_t> times;
    std::uint32_t done = 0;
};

} // namespace

Action sequence(std::vector<Action> steps) {
    // A single step needs no wrapper. An empty list still makes a Sequence, one that ends at once.
    return steps.size() == 1 ? std::move(steps.front()) : makeAction<Sequence>(std::move(steps));
}

Action together(std::vector<Action> parts) {
    return makeAction<Together>(std::move(parts));
}

Action repeatAction(Action body, std::optional<std::uint32_t> times) {
    return makeAction<Repeat>(std::move(body), times);
}

} // namespace engine
