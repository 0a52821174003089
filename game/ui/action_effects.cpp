// The twelve ready-made effects.
#include "game/ui/action_effects.h"

#include "engine/action/actions.h"
#include "game/app/design.h"

namespace pasture {
namespace {

// Turns one enum value into actions on a node, measured from the position the node has at the
// moment of the call. A node that is already moving therefore takes a passing point as its home.
// These offsets are one whole screen in each direction; entries start from them and exits end at
// them. Pops and the jelly change only the scale, and end at `DS` whatever the scale was before.
constexpr Vec2 above{0, My_ScreenSize.height};
constexpr Vec2 below{0, -My_ScreenSize.height};
constexpr Vec2 left{-My_ScreenSize.width, 0};
constexpr Vec2 right{My_ScreenSize.width, 0};

// clang-format off
constexpr std::array<DesignPoint, 16> shakePath{{
    {3, 3}, {0, -4}, {-5, 0}, {3, 0.75F}, {3, 3}, {0, -5}, {-5, 0}, {3, 3},
    {0, -4}, {-5, 0}, {3, 3}, {3, 3}, {0, -4}, {-5, 0}, {3, 3}, {0, 0},
}};
// clang-format on

Action shakeAround(Vec2 home) {
    std::vector<Action> steps;
    steps.reserve(shakePath.size());
    // Each offset is added to `home`, not to the step before, so errors cannot build up, and the
    // last one, {0, 0}, brings the node back. Sixteen steps of 0.03 s take 0.48 s; the caller's
    // `duration` plays no part.
    for (const DesignPoint offset : shakePath) {
        steps.push_back(moveTo(0.03F, home + offset));
    }
    return sequence(std::move(steps));
}

} // namespace

void CCActionEffects::CCEntryAction(Node& node, float duration, float wait, ActionEffects kind) {
    const Vec2 home = node.position();
    const auto enterFrom = [&](Vec2 side) {
        // The jump happens at once, before the wait, so the node is away from its place while it
        // waits.
        node.setPosition(home + side);
        node.run(delay(wait), elasticOut(moveTo(duration, home), 1.0F));
    };
    const auto exitTo = [&](Vec2 side) { node.run(delay(wait), backIn(moveTo(duration, home + side))); };
    const auto pop = [&](float factor) {
        node.run(delay(wait), scaleTo(duration, DS * factor), scaleTo(duration, DS));
    };

    switch (kind) {
    case ActionEffects::EntryFromTop:
        return enterFrom(above);
    case ActionEffects::EntryFromBottom:
        return enterFrom(below);
    case ActionEffects::EntryFromLeft:
        return enterFrom(left);
    case ActionEffects::EntryFromRight:
        return enterFrom(right);
    case ActionEffects::ExitToTop:
        return exitTo(above);
    case ActionEffects::ExitToBottom:
        return exitTo(below);
    case ActionEffects::ExitToLeft:
        return exitTo(left);
    case ActionEffects::ExitToRight:
        return exitTo(right);
    case ActionEffects::PopSmall:
        return pop(0.8F);
    case ActionEffects::PopBig:
        return pop(1.1F);
    case ActionEffects::Shake:
        node.stopAllActions();
        node.run(delay(wait), shakeAround(home));
        return;
    case ActionEffects::Jelly:
        // Five scalings of `duration` each: wide and tall, twice over, then back to even. With 0.1
        // s the whole takes 0.5 s.
        node.run(repeat(2, scaleTo(duration, Vec2{DS * 1.2F, DS}), scaleTo(duration, Vec2{DS, DS * 1.2F})),
                 scaleTo(duration, DS));
        return;
    }
}

} // namespace pasture
