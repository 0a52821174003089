// How far a rider has come: a bar at the top of the screen, and her face travelling along it.
#pragma once

#include "engine/scene/progress_bar.h"
#include "game/app/scene_layer.h"

namespace pasture {

class RaceGauge {
public:
    RaceGauge() = default;
    RaceGauge(Node& layer, int barNo, int girlNo, float barY, float iconY);

    [[nodiscard]] float percentage() const { return bar->percentage(); }
    // By a share of the whole way.
    void advance(float share);
    // Glides to the place where the track starts to scroll.
    void rideIn(float seconds);
    void stop();

private:
    ProgressBar* bar = nullptr;
    Sprite* icon = nullptr;
};

} // namespace pasture
