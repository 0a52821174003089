// The endless country of the ride: four tiles that leapfrog each other, with their trees, barrels and coins.
#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "game/app/design.h"

#include <array>

namespace pasture::ride {

// Rectangles are in this layer's space.
class Landscape : public Layer {
public:
    Landscape();

    [[nodiscard]] bool hasBarrelIn(const Rect& area) const;
    // Takes one coin that lies in `area`; false if there is none.
    bool takeCoinIn(const Rect& area);
    // Carries what has scrolled out on the left round to the right.
    void recycle();

private:
    struct Coin {
        Sprite* sprite = nullptr;
        Vec2 home;
        bool taken = false;
    };
    struct Tile {
        Sprite* sky = nullptr;
        Sprite* ground = nullptr;
        Sprite* barrel = nullptr;
        std::vector<Coin> coins;
        // In whole points.
        int TileX = 0;
    };
    static constexpr int tileCount = 4;

    void addTile(int index);
    void backgroundgenerate(int index);
    void treeGenerate();

    std::array<Tile, tileCount> tiles;
    std::array<Sprite*, 2> frontTrees{};
    std::array<int, 2> FrontTreeX{};
};

} // namespace pasture::ride
