// The barn's two feed machines. A switch sends food down the pipes, and the donkey or the horse walks over to
// eat it. They share the pipes, so only one runs at a time.
#pragma once

#include "game/hubs/hub.h"

#include <array>

namespace pasture {

class FeedMachines : public Node {
public:
    FeedMachines();

    void serve(Character donkey, Character horse);
    // Whether the tap started a machine.
    [[nodiscard]] bool tap(Vec2 point);

    struct Diet;

private:
    struct Machine {
        const Diet* diet;
        Sprite* feeder = nullptr;
        std::array<Sprite*, 5> food{};
        Character eater;
    };

    void pour(const Machine& machine);
    void walkToFood(const Machine& machine);
    void Food_reset();

    std::array<Machine, 2> machines;
    bool feedBusy = false;
};

} // namespace pasture
