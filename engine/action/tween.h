// The shape that most timed actions share: note something at the start, then apply the progress.
#pragma once

#include "engine/action/action.h"

#include <type_traits>

namespace engine {

// Exact at both ends, which `from + (to - from) * progress` is not.
template <class Value>
[[nodiscard]] constexpr Value blend(Value from, Value to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

template <class Begin, class Update>
class Tween : public Cloned<Tween<Begin, Update>> {
public:
    Tween(float seconds, Begin onBegin, Update onUpdate)
        : Cloned<Tween>(seconds), onBegin(std::move(onBegin)), onUpdate(std::move(onUpdate)) {}

private:
    void begin(Node& node) override { noted = onBegin(node); }
    void update(Node& node, float progress) override { onUpdate(node, noted, progress); }

    Begin onBegin;
    Update onUpdate;
    std::invoke_result_t<Begin, Node&> noted{};
};

// `begin(node)` returns what `update(node, noted, progress)` is given.
template <class Begin, class Update>
[[nodiscard]] Action tween(float seconds, Begin begin, Update update) {
    return makeAction<Tween<Begin, Update>>(seconds, std::move(begin), std::move(update));
}

template <class Update>
[[nodiscard]] Action tween(float seconds, Update update) {
    return tween(
        seconds, [](Node&) { return 0; },
        [update](Node& node, int, float progress) { update(node, progress); });
}

template <class Effect>
[[nodiscard]] Action instant(Effect effect) {
    return tween(0, [effect](Node& node, float) { effect(node); });
}

} // namespace engine
