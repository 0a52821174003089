// The easing curves.
#include "engine/action/actions.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Gives an action a curve that bends its progress. Each public function hands its curve to eased,
// which sets it on the action and returns the action. A curve maps progress from 0 to 1 and also
// receives a period, which only the elastic ones make use of.
float elasticWave(float progress, float period) {
    // The shift by a quarter period makes the wave -1 at progress 0. The period must not be 0.
    return std::sin((progress - period / 4) * 2 * std::numbers::pi_v<float> / period);
}

float elasticInCurve(float progress, float period) {
    // At progress 1 the power is 1 and the wave is -1, so the curve arrives on 1.
    return -std::exp2(10 * (progress - 1)) * elasticWave(progress - 1, period);
}

float elasticOutCurve(float progress, float period) {
    return std::exp2(-10 * progress) * elasticWave(progress, period) + 1;
}

float backInCurve(float progress, float /*period*/) {
    constexpr float overshoot = 1.70158F; // a tenth of the way
    // Below 0 until progress reaches about 0.63, so the action first moves backwards: 0.2 gives
    // about -0.046.
    return progress * progress * ((overshoot + 1) * progress - overshoot);
}

float backOutCurve(float progress, float period) {
    return 1 - backInCurve(1 - progress, period);
}

// A ball that is dropped and bounces three times, each time a quarter as high.
float bounce(float progress) {
    // The four arcs last 1, 1, 0.5 and 0.25, which add up to 2.75.
    const float time = progress * 2.75F;
    const auto arc = [time](float top, float height) { return (time - top) * (time - top) + 1 - height; };
    if (time < 1) {
        return arc(0, 1);
    }
    if (time < 2) {
        return arc(1.5F, 1.0F / 4);
    }
    return time < 2.5F ? arc(2.25F, 1.0F / 16) : arc(2.625F, 1.0F / 64);
}

float bounceInOutCurve(float progress, float /*period*/) {
    // The first half is the bounce turned round, the second the bounce itself, each at half size:
    // 0.25 gives about 0.117 and 0.75 about 0.883.
    return progress < 0.5F ? (1 - bounce(1 - 2 * progress)) / 2 : (1 + bounce(2 * progress - 1)) / 2;
}

Action eased(Action action, Easing easing) {
    action.setEasing(easing);
    return action;
}

} // namespace

Action elasticIn(Action action, float period) {
    return eased(std::move(action), {elasticInCurve, period});
}

Action elasticOut(Action action, float period) {
    return eased(std::move(action), {elasticOutCurve, period});
}

Action backIn(Action action) {
    return eased(std::move(action), {backInCurve});
}

Action backOut(Action action) {
    return eased(std::move(action), {backOutCurve});
}

Action bounceInOut(Action action) {
    return eased(std::move(action), {bounceInOutCurve});
}

} // namespace engine
