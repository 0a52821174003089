// The hint layer: a pointing hand and a pulsing ring. Each call replaces whatever its sprite was doing.
#pragma once

#include "game/app/scene_layer.h"

namespace pasture {

// Points are in the scene layer's space.
class HintAnimation : public Screen<HintAnimation> {
public:
    // The hand slides from `from` to `to`, a little to their right, and starts over.
    void OneWayHintAnimation(float wait, Vec2 from, Vec2 to, std::uint32_t times, float seconds);
    // The hand slides there and back.
    void TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, std::uint32_t times, float seconds);
    void BlinkHint(Vec2 point);
    void BlinkHint(Vec2 point, float wait);
    void HideHint();

    void RoundHint(Vec2 point, float wait);
    void HideRoundHint();

    // The bounce of a tool that is put down.
    static void ToolPut(Node& node);
    // An endless pulse, and its end.
    static void setScalingEffect(Node& node);
    static void StopScalingEffect(Node& node);

    [[nodiscard]] Sprite& IndicationHand() const { return *hand; }
    [[nodiscard]] Sprite& RoundIndication() const { return *ring; }

private:
    void init() override;
    void takeHandTo(Vec2 point);

    Sprite* hand = nullptr;
    Sprite* ring = nullptr;
};

} // namespace pasture
