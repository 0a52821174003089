// One strip of the field: its grain, the straw that the harvest leaves, and the furrows of the plough.
#pragma once

#include "game/app/scene_layer.h"

namespace engine {
class ProgressBar;
}

namespace pasture {

// Its plants are children of the scene's layer, and its timings follow the vehicle that crosses it.
class CropStrip {
public:
    struct Layout;
    // The lower strip is worked from right to left, the upper one from left to right.
    static const Layout lower;
    static const Layout upper;

    CropStrip(Node& field, const Layout& layout);

    [[nodiscard]] bool holds(Vec2 point) const;
    [[nodiscard]] Vec2 handPlace() const;

    void harvest();
    void plough();
    void sow();

private:
    struct Grain {
        Sprite* sprite;
        int column;
        int row;
    };

    void plantGrain(Node& field, int column, int row);
    // How long after the first column a vehicle reaches this grain.
    [[nodiscard]] float lagOf(const Grain& grain) const;

    const Layout& layout;
    std::vector<Grain> grains;
    std::vector<Sprite*> dryTrees;
    std::vector<ProgressBar*> furrows;
};

} // namespace pasture
