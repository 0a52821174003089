// A place that a tool must reach: a marker that is its hit area, and the ring that the child sees there.
#pragma once

#include "game/doctor/body.h"

namespace pasture::doctor {

class Target {
public:
    static constexpr int behindBackground = -90;
    static constexpr int inFrontOfAnimal = 90;

    Target(Node& layer, Body& body, const Rings& rings, const Site& site);

    // Takes the point from the animal's pose; it stays there however the animal moves afterwards.
    void freeze(const Body& body);
    [[nodiscard]] Vec2 point() const { return TargetPoint; }
    [[nodiscard]] Sprite& marker() const { return *TargetMarker; }

    [[nodiscard]] bool isPending() const { return TargetMarker->opacity() == OpacityFlag::Armed; }
    [[nodiscard]] bool isMetBy(const Rect& probe) const {
        return isPending() && probe.meets(TargetMarker->box());
    }
    // A target that is done stays hidden.
    void show();
    void hide();
    // Ends the marker's pulse for good.
    void still() { TargetMarker->stopAllActions(); }
    void markDone(int opacity = OpacityFlag::Busy);

private:
    Site site;
    Vec2 TargetPoint;
    Sprite* TargetMarker;
    // Null where the marker itself is the ring.
    Sprite* BoneMarker = nullptr;
};

} // namespace pasture::doctor
