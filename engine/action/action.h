// An action: something that a node does over time. It is a value; running it on a node runs a copy.
#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;

// Bends an action's progress, which runs from 0 to 1.
struct Easing {
    float (*curve)(float progress, float period) = nullptr;
    float period = 0;
};

// One run of an action on a node.
struct ActionRun {
    Node& node;
    // Set when the action is stopped, which a callback may do from inside it.
    bool stopped = false;
};

// What a kind of action implements. A step may be started again after it was stopped.
class Step {
public:
    // The part of the given time that a finished step did not need. Nothing while it goes on.
    using Leftover = std::optional<double>;

    virtual ~Step() = default;

    [[nodiscard]] virtual std::unique_ptr<Step> clone() const = 0;
    virtual void start(Node& node) = 0;
    virtual Leftover advance(ActionRun& run, double seconds) = 0;
    virtual void stop(Node& /*node*/) {}
    virtual void setEasing(Easing /*easing*/) {}
};

class Action {
public:
    explicit Action(std::unique_ptr<Step> step);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    // Does nothing if the step is under way.
    void start(Node& node);
    // Starts the step if need be, and stops it when it has finished.
    Step::Leftover advance(ActionRun& run, double seconds);
    // Does nothing unless the step is under way.
    void stop(Node& node);
    void setEasing(Easing easing) { step->setEasing(easing); }

private:
    std::unique_ptr<Step> step;
    bool underWay = false;
};

// A step of a fixed length, which is told how far it has come. The last call of `update` gives exactly 1.
class IntervalStep : public Step {
public:
    explicit IntervalStep(float seconds) : length(seconds) {}

    [[nodiscard]] float duration() const { return length; }
    void start(Node& node) final;
    Leftover advance(ActionRun& run, double seconds) final;
    void setEasing(Easing chosen) final { easing = chosen; }

protected:
    virtual void begin(Node& /*node*/) {}
    virtual void update(Node& /*node*/, float /*progress*/) {}

private:
    float length;
    double elapsed = 0;
    Easing easing;
};

// Gives a kind of step its `clone`.
template <class Self, class Base = IntervalStep>
class Cloned : public Base {
public:
    using Base::Base;

    [[nodiscard]] std::unique_ptr<Step> clone() const final {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

template <class Kind, class... Arguments>
[[nodiscard]] Action makeAction(Arguments&&... arguments) {
    return Action(std::unique_ptr<Step>(new Kind(std::forward<Arguments>(arguments)...)));
}

// Lengths are written as decimal floats and time comes in sixtieths; this close counts as arrived.
inline constexpr double timeTolerance = 1e-4;

} // namespace engine
