// The country road of the cycle race: ten segments side by side, with their mud, humps and finish line.
#pragma once

#include "game/app/scene_layer.h"

namespace pasture {

// Boxes and points are in the track's own space.
class RaceTrack : public Layer {
public:
    RaceTrack();

    [[nodiscard]] bool hasMudIn(const Rect& box) const;
    // The humps before the finish.
    [[nodiscard]] const std::vector<Vec2>& slopes() const { return humps; }
    [[nodiscard]] Vec2 finishLine() const { return finish; }

private:
    void createBackground(int n);

    std::vector<Vec2> muds;
    std::vector<Vec2> humps;
    Vec2 finish;
};

} // namespace pasture
