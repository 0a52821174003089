// Chapter 2, the barn: its animals lead to activities 8 to 18. A clock, a fire, an old man and two feed
// machines are there to be played with.
#pragma once

#include "game/hubs/hub.h"

namespace pasture {

class FeedMachines;

class Phase2_LevelScreen : public Screen<Phase2_LevelScreen, Hub> {
private:
    void init() override;
    void touchBegan(Vec2 point) override;
    void touchEnded(Vec2 point) override;

    Sprite& furnish(std::string_view file, DesignPoint at, int z = 1, Vec2 anchor = Anchor::Centre);
    void buildWalls();
    void addFire();
    void addClock();
    void addOddments();
    void addCharacters();

    [[nodiscard]] bool tapClock(Vec2 point);
    void Clock_reset();
    [[nodiscard]] bool tapFire(Vec2 point);
    void tapCharacters(Vec2 point);

    Sprite* fireStick = nullptr;
    Sprite* fireFlame = nullptr;
    Sprite* clockDoorClosed = nullptr;
    Sprite* clockDoorOpen = nullptr;
    FeedMachines* feedMachines = nullptr;
    Character shearingSheep;
    // In the order in which a tap tries them.
    std::vector<Character> characters;
};

} // namespace pasture
