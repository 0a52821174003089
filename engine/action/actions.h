// The vocabulary of actions. Times come first, in seconds; points are in the parent's space.
//
// A "to" action reads its start when it starts and ends exactly on its value; of two on one property the
// later wins. A "by" action adds to whatever else moves or turns the node.
#pragma once

#include "engine/action/action.h"
#include "engine/base/geometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

[[nodiscard]] Action moveTo(float seconds, Vec2 target);
[[nodiscard]] Action moveBy(float seconds, Vec2 offset);
[[nodiscard]] Action jumpTo(float seconds, Vec2 target, float height, int jumps = 1);
[[nodiscard]] Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
// Takes the short way.
[[nodiscard]] Action rotateTo(float seconds, float degrees);
[[nodiscard]] Action rotateBy(float seconds, float degrees);
[[nodiscard]] Action scaleTo(float seconds, float scale);
[[nodiscard]] Action scaleTo(float seconds, Vec2 scale);
[[nodiscard]] Action scaleBy(float seconds, float factor);
[[nodiscard]] Action fadeTo(float seconds, int opacity);
// These two run the whole range, whatever the opacity was.
[[nodiscard]] Action fadeIn(float seconds);
[[nodiscard]] Action fadeOut(float seconds);
[[nodiscard]] Action blink(float seconds, int times);
// Turns the node about its upright axis, as a camera going round it would see it.
[[nodiscard]] Action orbit(float seconds, float fromDegrees, float byDegrees);
// Keeps the node scrolled so that `target`, one of its children, stays in the middle of the window.
[[nodiscard]] Action follow(Node& target);

// For sprites. An animation keeps its last frame.
[[nodiscard]] Action animate(std::vector<std::string> frames, float secondsPerFrame);
[[nodiscard]] Action flipX(bool flipped);
// For progress bars.
[[nodiscard]] Action progressTo(float seconds, float percentage);
[[nodiscard]] Action progressFromTo(float seconds, float from, float to);

[[nodiscard]] Action delay(float seconds);
[[nodiscard]] Action placeAt(Vec2 point);
[[nodiscard]] Action show();
[[nodiscard]] Action hide();
[[nodiscard]] Action removeSelf();
[[nodiscard]] Action call(std::function<void()> callback);
template <class Owner, class Declarer>
[[nodiscard]] Action call(Owner* owner, void (Declarer::*method)()) {
    return call([owner, method] { (owner->*method)(); });
}

[[nodiscard]] Action sequence(std::vector<Action> steps);
[[nodiscard]] Action together(std::vector<Action> parts);
[[nodiscard]] Action repeatAction(Action body, std::optional<std::uint32_t> times);

template <class... Actions>
[[nodiscard]] std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}
template <class... More>
[[nodiscard]] Action sequence(Action first, More... more) {
    return sequence(listOf(std::move(first), std::move(more)...));
}
template <class... More>
[[nodiscard]] Action together(Action first, More... more) {
    return together(listOf(std::move(first), std::move(more)...));
}
// These two take the steps of a sequence.
template <class... Steps>
[[nodiscard]] Action repeat(std::uint32_t times, Steps... steps) {
    return repeatAction(sequence(std::move(steps)...), times);
}
template <class... Steps>
[[nodiscard]] Action forever(Steps... steps) {
    return repeatAction(sequence(std::move(steps)...), std::nullopt);
}

// Easing applies to one timed action, or to each part of a `together`.
inline constexpr float defaultElasticPeriod = 0.3F;
[[nodiscard]] Action elasticIn(Action action, float period = defaultElasticPeriod);
[[nodiscard]] Action elasticOut(Action action, float period = defaultElasticPeriod);
[[nodiscard]] Action backIn(Action action);
[[nodiscard]] Action backOut(Action action);
[[nodiscard]] Action bounceInOut(Action action);

// "walk%02d.png" with 7 gives "walk07.png".
[[nodiscard]] std::string numbered(const char* pattern, int number);
// The names for every number from `first` to `last`, which may count down.
[[nodiscard]] std::vector<std::string> frames(const char* pattern, int first, int last);

} // namespace engine
