// Chapter 3, the farmyard: ten characters lead to activities 19 to 28, among a dozen toys.
#pragma once

#include "game/hubs/hub.h"

#include <array>

namespace engine {
class Particles;
}

namespace pasture {

class Phase03_Mainview : public Screen<Phase03_Mainview, Hub> {
private:
    struct WindWheel {
        Sprite* blades = nullptr;
        Sprite* rearBlades = nullptr;
    };

    void init() override;
    void touchBegan(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void addCharacters();
    void addVehicles();
    void Random_animal_Sound();
    void tapCharacters(Vec2 point);

    // In farmyard_scenery.cpp.
    void setSprites();
    void addPond();
    void addWindmills();
    void addOrchard();
    void addBuildings();
    void addChimneySmoke();

    // In farmyard_toys.cpp. A tap plays with at most one toy on the ground, and then goes on to the wind's
    // toys.
    void tapGroundToys(Vec2 point);
    [[nodiscard]] bool tapWindToys(Vec2 point);
    void mouseHides(Vec2 point);
    void Scooter_action();
    void tractorSetsOut();
    void Tractor_Out();
    void Tractor_reset();
    void showerRuns();
    void scarecrowShakes();
    void crows_actions();
    void crow_back();
    void submarineDives();
    static void swayInTheWind(const WindWheel& wheel);
    static void whirl(const WindWheel& wheel);

    // In the order in which a tap tries them.
    std::vector<Character> characters;
    Character pig;
    Character squirrel;
    Character grandfather;
    std::vector<Character> crows;
    Skeleton* mouse = nullptr;
    Skeleton* scarecrow = nullptr;
    Skeleton* scooter = nullptr;
    Skeleton* tractor = nullptr;

    std::vector<Sprite*> clouds;
    std::vector<WindWheel> windWheels;
    Sprite* windmillWings = nullptr;
    Sprite* grassTuft = nullptr;
    Sprite* shower = nullptr;
    Particles* showerParticles = nullptr;
    Sprite* hayBale = nullptr;
    Sprite* scooterTrail = nullptr;
    Sprite* accident = nullptr;
    Sprite* submarine = nullptr;
    // The next dive, from 1 to 3.
    int submarineState = 1;
};

} // namespace pasture
