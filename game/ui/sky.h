// What crosses the skies of the farm: clouds and birds.
#pragma once

#include "game/app/scene_layer.h"

#include <array>
#include <optional>
#include <span>

namespace pasture {

// It keeps its height: from `start` to `exitX`, and then round again from `entryX`, for ever.
struct Drifter {
    DesignPoint start;
    float size = 1;
    float seconds = 0;
    float exitX = 0;
    float entryX = 1300;
};

Sprite& addDrifter(Node& sky, std::string_view file, const Drifter& drifter, int z = 0);

inline constexpr std::string_view birdPicture = "mapBird00.png";
inline constexpr std::array usualWingBeat{5, 6, 7, 8, 9, 0, 2, 3, 4};
// A bird's wings, for ever. `wingBeat` has the numbers of its pictures.
[[nodiscard]] Action flap(float secondsPerFrame, std::span<const int> wingBeat = usualWingBeat);

// The fifteen clouds of the title screen and the sing-along, at z 0. They drift to the left.
void Cloud_Animation(Node& sky);

// Five clouds that drift to the right, and fade in again each time they come round. `smallScale` is that of
// the first and the last; with it every cloud also takes its size back.
[[nodiscard]] std::vector<Sprite*> addToyClouds(Node& sky, int z, std::optional<float> smallScale = {});
// A tapped one bursts, and is gone until it comes round again.
void puffClouds(std::span<Sprite* const> clouds, Vec2 point);

} // namespace pasture
