// Who is at the camp: the boy and the girl, who watch and cheer, and the sun above them.
#pragma once

#include "game/app/scene_layer.h"
#include "game/ui/idle_loop.h"

namespace pasture {

class Campers {
public:
    void arrive(Node& camp, const Placement& boyStands, const Placement& girlStands);

    // They turn towards the middle of the camp for a moment.
    void watch();
    // After these two they stand still until they are told to idle, or their idle loop comes round.
    void clap();
    void jump();
    // Of several waits, the one that ends first cancels the others.
    void idleAfter(float seconds);

private:
    void perform(std::string_view boyClip, std::string_view girlClip);

    Skeleton* boy = nullptr;
    Skeleton* girl = nullptr;
};

void addSun(Node& camp, const Placement& placement);

} // namespace pasture
