// Finds a clip's values at a moment and writes them into a pose.
#include "engine/skeleton/clip.h"

#include "engine/skeleton/pose.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One coordinate of a cubic Bezier curve from 0 to 1.
float bezier(float control1, float control2, float t) {
    // The curve's ends are fixed at 0 and 1, so the first of the four cubic terms vanishes and the
    // last is t cubed.
    const float rest = 1 - t;
    return 3 * rest * t * (rest * control1 + t * control2) + t * t * t;
}

// Turns take the short way round.
float blend(float from, float to, float share) {
    const float turn = to - from;
    // From 350 to 10 the difference is -340, which becomes 20, so halfway is 360 and not 180. A
    // difference of exactly 180 keeps its sign. The result may leave the range of one turn.
    return from + (std::abs(turn) > 180 ? std::remainder(turn, 360.0F) : turn) * share;
}

Vec2 blend(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}

Color blend(Color from, Color to, float share) {
    const auto channel = [share](float a, float b) {
        // The cast cuts off fractions, so adding a half rounds. The clamp is needed because a
        // Bezier curve can overshoot its end values.
        return static_cast<std::uint8_t>(std::clamp(a + (b - a) * share + 0.5F, 0.0F, 255.0F));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

// The last key at or before `time`, or null.
template <class Value>
const Key<Value>* keyAt(const std::vector<Key<Value>>& keys, float time) {
    // The keys must be sorted by time. Of several keys at the same time, the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
    return next == keys.begin() ? nullptr : &*(next - 1);
}

template <class Value>
std::optional<Value> valueAt(const std::vector<Key<Value>>& keys, float time) {
    const Key<Value>* key = keyAt(keys, time);
    if (key == nullptr) {
        return std::nullopt;
    }
    // From the last key on its value holds, and there is no next key to read.
    if (key == &keys.back()) {
        return key->value;
    }
    const Key<Value>& next = key[1];
    // The next key is later than `time`, so the divisor is above 0. With keys at 1 and 3, time 1.5
    // gives a share of 0.25.
    return blend(key->value, next.value, key->curve.progress((time - key->time) / (next.time - key->time)));
}

} // namespace

float Curve::progress(float time) const {
    if (shape != Shape::Bezier) {
        // A stepped curve stays at 0, which holds the key's value until the next key takes over.
        return shape == Shape::Linear ? time : 0;
    }
    // Halves its way to the t at which the curve's x equals the time, then reads y there. This
    // relies on x rising with t, as it does while both control x values lie from 0 to 1. The last
    // step is 1/32768.
    constexpr int halvings = 14;
    float t = 0.5F;
    float step = 0.25F;
    for (int round = 0; round < halvings; ++round) {
        t += bezier(control1.x, control2.x, t) < time ? step : -step;
        step /= 2;
    }
    return bezier(control1.y, control2.y, t);
}

void Clip::apply(Pose& pose, float time) const {
    const std::vector<BoneData>& rest = pose.data().bones;
    const std::span<Bone> bones = pose.bones();
    for (const auto& [bone, keys] : rotations) {
        if (const std::optional<float> turn = valueAt(keys, time)) {
            // Counted from the setup pose and not from the current one, so applying a clip again
            // does not add up. A setup of 30 with a key of 15 gives 45.
            bones[bone].local.rotation = rest[bone].setup.rotation + *turn;
        }
    }
    for (const auto& [bone, keys] : translations) {
        if (const std::optional<Vec2> shift = valueAt(keys, time)) {
            bones[bone].local.position = rest[bone].setup.position + *shift;
        }
    }
    for (const auto& [bone, keys] : scales) {
        if (const std::optional<Vec2> factor = valueAt(keys, time)) {
            const Vec2 setup = rest[bone].setup.scale;
            // A key of 1 means the setup scale: setup 2 with key 1.5 gives 3.
            bones[bone].local.scale = {setup.x * factor->x, setup.y * factor->y};
        }
    }
    for (const auto& [slot, keys] : attachments) {
        // Attachments switch at their key and are never blended.
        if (const Key<AttachmentKey>* key = keyAt(keys, time)) {
            pose.slots()[slot].attachment = key->value;
        }
    }
    for (const auto& [slot, keys] : colors) {
        if (const std::optional<Color> color = valueAt(keys, time)) {
            // Unlike bone keys, colours replace the setup value outright.
            pose.slots()[slot].color = *color;
        }
    }
    if (const auto* key = keyAt(drawOrders, time)) {
        pose.setDrawOrder(key->value);
    }
}

} // namespace engine
