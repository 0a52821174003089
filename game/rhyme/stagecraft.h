// What the phases of the sing-along are built with: backdrops, props and actors, each described by a table
// row.
#pragma once

#include "game/app/scene_layer.h"

#include <span>

namespace pasture::rhyme {

// An actor at the mean scale who faces the other way; turning round also gives it the x factor.
inline constexpr Vec2 turned{-fx, DS};

// Clips that play one after another.
struct Routine {
    std::array<std::string_view, 6> once{};
    std::string_view loop;
};

// A child of its actor, so it is measured in the actor's own points.
struct Shadow {
    std::string_view file;
    Vec2 offset;
    float scale = 1;
    int z = -1;
    int opacity = 255;
};

struct Role {
    std::string_view skeleton;
    // Unlike `scale`, it leaves the shadow and other children as they are.
    float loadScale = 1;
    DesignPoint at;
    Vec2 scale = meanScale;
    int z = 0;
    float timeScale = 1;
    Routine plays;
    Shadow shadow;
};

struct Prop {
    std::string_view file;
    DesignPoint at;
    Vec2 scale = meanScale;
    int z = 0;
    Vec2 anchor = Anchor::Centre;
    // Seconds for each half of an endless rocking by `swayDegrees`; 0 stands still.
    float swaySeconds = 0;
    float swayDegrees = -4;
};

// Replaces whatever the actor is playing.
void perform(Skeleton& actor, const Routine& routine);
Skeleton& addActor(Node& layer, const Role& role);
std::vector<Skeleton*> addActors(Node& layer, std::span<const Role> roles);

Sprite& addProp(Node& layer, const Prop& prop);
void addProps(Node& layer, std::span<const Prop> props);
// One copy of `prop` at each of the points.
void scatter(Node& layer, Prop prop, std::span<const DesignPoint> points);

// A full-screen sky, with the drifting clouds.
void addSky(Node& layer, std::string_view file);
// The same, and the land in front of it.
void addLandscape(Node& layer, std::string_view sky, std::string_view land);
// The slow clouds of the wide views: the farm gate and the tractor's road.
void addDistantClouds(Node& sky);

// The fans of short lines that show where an animal is calling from.
enum class Corner { LowerLeft, UpperLeft, LowerRight, UpperRight };

struct PopLine {
    Sprite* sprite = nullptr;
    // Long and short lines alternate.
    float flashScale = 0;
};

// Four lines at scale 0. `style` gives their offset, z and anchor.
[[nodiscard]] std::vector<PopLine> addPopLines(Node& layer, Corner corner, Placement style);

} // namespace pasture::rhyme
