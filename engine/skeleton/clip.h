// A skeleton's animation: keys over time for its bones, its slots and its draw order.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engine {

class Pose;

// Stands for one attachment name in one slot; each skin may give it another picture.
using AttachmentKey = std::uint32_t;
inline constexpr AttachmentKey noAttachment = std::numeric_limits<AttachmentKey>::max();

// How a value travels from one key to the next.
struct Curve {
    enum class Shape : std::uint8_t { Linear, Stepped, Bezier };

    Shape shape = Shape::Linear;
    Vec2 control1;
    Vec2 control2;

    // The share of the way that is covered after this share of the time.
    [[nodiscard]] float progress(float time) const;
};

template <class Value>
struct Key {
    float time = 0;
    Value value{};
    Curve curve;
};

template <class Value>
struct Timeline {
    std::size_t target = 0; // a bone or a slot
    std::vector<Key<Value>> keys;
};

struct Clip {
    std::string name;
    float duration = 0;
    // Bone keys are relative to the setup pose.
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Vec2>> translations;
    std::vector<Timeline<Vec2>> scales;
    std::vector<Timeline<AttachmentKey>> attachments;
    std::vector<Timeline<Color>> colors;
    std::vector<Key<std::vector<std::size_t>>> drawOrders;

    // Changes only what the clip keys, and that only from its first key on.
    void apply(Pose& pose, float time) const;
};

} // namespace engine
