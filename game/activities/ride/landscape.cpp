// The layout of the four tiles, and how they come round again.
#include "game/activities/ride/landscape.h"

#include "game/app/scene_layer.h"

#include <algorithm>
#include <span>

namespace pasture::ride {
namespace {

// A place on a tile, from its bottom-left corner: x in the picture's pixels, y in design units.
struct TilePoint {
    float x;
    float y;

    constexpr operator Vec2() const {
        // A tile is drawn at half size, so y is doubled to come out in design units on the screen:
        // 196 becomes 392 * fy inside the tile and 196 * fy once halved. x is already in the
        // picture's own pixels and stays as it is.
        constexpr float TileYScale = 2 * fy;
        return {x, y * TileYScale};
    }
};

struct TilePlan {
    std::array<TilePoint, 5> trees;
    TilePoint barrel;
    std::span<const TilePoint> CoinPositions;
};

constexpr auto firstCoins =
    std::to_array<TilePoint>({{577, 380}, {664, 380}, {976, 357}, {796, 355}, {892, 405}});
constexpr auto secondCoins = std::to_array<TilePoint>(
    {{171, 387}, {275, 387}, {379, 387}, {491, 351}, {778, 322}, {853, 322}, {778, 398}, {853, 398}});
constexpr auto thirdCoins = std::to_array<TilePoint>(
    {{203, 330}, {877, 322}, {953, 322}, {315, 379}, {409, 379}, {504, 379}, {600, 379}});
constexpr auto fourthCoins = std::to_array<TilePoint>(
    {{731, 316}, {816, 362}, {896, 316}, {258, 378}, {358, 358}, {458, 358}, {558, 378}});

constexpr std::array plans{
    TilePlan{.trees = {{{581, 506}, {786, 539}, {404, 379}, {110, 501}, {910, 462}}},
             .barrel = {900, 196},
             .CoinPositions = firstCoins},
    TilePlan{.trees = {{{110, 501}, {786, 539}, {304, 379}, {581, 506}, {910, 462}}},
             .barrel = {820, 196},
             .CoinPositions = secondCoins},
    TilePlan{.trees = {{{304, 579}, {686, 539}, {910, 462}, {110, 501}, {481, 506}}},
             .barrel = {920, 196},
             .CoinPositions = thirdCoins},
    TilePlan{.trees = {{{581, 506}, {110, 501}, {404, 400}, {786, 539}, {910, 462}}},
             .barrel = {820, 196},
             .CoinPositions = fourthCoins},
};

struct FrontTreePlan {
    DesignPoint home;
    // How far the land has scrolled, in design units, when the tree first moves on.
    float goneAt;
};
constexpr std::array frontTreePlans{FrontTreePlan{.home = {2394, 488}, .goneAt = 3000},
                                    FrontTreePlan{.home = {4699, 458}, .goneAt = 5000}};

// A little less than a tile's width, so that neighbours overlap.
constexpr float tileStep = 1200 * fx;
// Four steps of 1200 design units make a lap of 4800, the distance a tile or a front tree moves
// when it comes round.
constexpr float lap = plans.size() * tileStep;
constexpr Vec2 tileScale{0.5F, 0.5F};
constexpr TilePoint coinLeap{0, 150};

constexpr float tileBase(int index) {
    return layoutCentre.x * fx + static_cast<float>(index) * tileStep;
}

// The fraction of a point is dropped. All tiles lose the same amount per lap, so neighbours stay
// within a point or two of their spacing, and their overlap hides the difference.
int aLapFurther(int x) {
    return static_cast<int>(static_cast<float>(x) + lap);
}

} // namespace

Landscape::Landscape() {
    for (int index = 0; index < tileCount; ++index) {
        addTile(index);
    }
    // The ride opens with a clear run.
    tiles.front().barrel->setPosition(ParkedPosition);
    // At z 4 these trees pass in front of the horse, which the ride adds to this layer at 3, above
    // sky and ground.
    for (std::size_t i = 0; i < frontTrees.size(); ++i) {
        frontTrees[i] =
            &placeOn(*this, "phase1_horseriding_front-tree-01.png", {.at = frontTreePlans[i].home, .z = 4});
        FrontTreeX[i] = static_cast<int>(frontTrees[i]->position().x);
    }
}

void Landscape::addTile(int index) {
    const TilePlan& plan = plans[index];
    const Vec2 centre{tileBase(index), layoutCentre.y * fy};
    Tile& tile = tiles[index];
    tile.TileX = static_cast<int>(centre.x);
    tile.sky = &placeOn(*this, numbered("phase1horseriding_i5skybg%d.png", index + 1),
                        {.offset = centre, .scale = tileScale, .z = 1});
    // Trees, barrel and coins are children of the ground, so they move with it. The sky is a
    // sprite of its own and has to be moved separately.
    tile.ground = &placeOn(*this, numbered("phase1horseriding_i5bg%d.png", index + 1),
                           {.offset = centre, .scale = tileScale, .z = 2});
    int kind = 0;
    for (const TilePoint tree : plan.trees) {
        placeOn(*tile.ground, numbered("phase1_horseriding_tree-%02d.png", ++kind), attachedAt(tree));
    }
    tile.barrel = &placeOn(*tile.ground, "phase1_horseriding_barell.png", attachedAt(plan.barrel));
    // Reading the place as a Vec2 applies TilePoint's conversion, so home is in the ground's space
    // and can go straight to setPosition later.
    for (const Vec2 home : plan.CoinPositions) {
        tile.coins.push_back(
            {.sprite = &placeOn(*tile.ground, "phase1_horseriding_coin.png", attachedAt(home)),
             .home = home});
    }
}

bool Landscape::hasBarrelIn(const Rect& area) const {
    // Barrels live in their ground's space and the area in this layer's, so the position is
    // converted first. Only the barrel's position counts, not its outline.
    return std::ranges::any_of(tiles,
                               [&](const Tile& tile) { return area.holds(tile.barrel->positionIn(*this)); });
}

bool Landscape::takeCoinIn(const Rect& area) {
    for (Tile& tile : tiles) {
        for (Coin& coin : tile.coins) {
            if (!coin.taken && area.holds(coin.sprite->positionIn(*this))) {
                // Marked before the animation starts, since the coin stays on the screen for
                // another 0.2 seconds and would otherwise be taken again on the next frame.
                coin.taken = true;
                coin.sprite->run(
                    together(moveTo(0.2F, coin.home + coinLeap), scaleTo(0.2F, Vec2{fx / 2, fy})),
                    placeAt(ParkedPosition));
                return true;
            }
        }
    }
    return false;
}

void Landscape::recycle() {
    const float scrolled = -position().x;
    // At most one tile moves per call. Tile 0 goes first, after 1200 design units of scrolling,
    // then tiles 1, 2 and 3 at 2400, 3600 and 4800. By then tile 0 has advanced by 4800, so its
    // next turn comes at 6000.
    for (int index = tileCount - 1; index >= 0; --index) {
        const float advanced = static_cast<float>(tiles[index].TileX) - tileBase(index);
        if (scrolled >= static_cast<float>(index + 1) * tileStep + advanced) {
            backgroundgenerate(index);
            break;
        }
    }
    treeGenerate();
}

void Landscape::backgroundgenerate(int index) {
    Tile& tile = tiles[index];
    tile.TileX = aLapFurther(tile.TileX);
    tile.sky->setX(static_cast<float>(tile.TileX));
    tile.ground->setX(static_cast<float>(tile.TileX));
    // This also brings out the first tile's barrel, which the constructor had parked for the
    // opening.
    tile.barrel->setPosition(plans[index].barrel);
    for (Coin& coin : tile.coins) {
        coin.sprite->setPosition(coin.home);
        coin.sprite->setScale(1);
        coin.taken = false;
    }
    // Only the first lap has coins on the third tile. That makes the hundredth the last of its group.
    if (index == tileCount - 1) {
        // Tile 2 has come round just before tile 3 and got its coins back, so they are parked
        // again here. The first lap offers 5 + 8 + 7 + 7 = 27 coins and later ones 20. If none is
        // missed, four laps give 87, and the next 5 + 8 reach 100 on the second tile.
        for (const Coin& coin : tiles[2].coins) {
            coin.sprite->setPosition(ParkedPosition);
        }
    }
}

void Landscape::treeGenerate() {
    for (std::size_t i = 0; i < frontTrees.size(); ++i) {
        const FrontTreePlan& plan = frontTreePlans[i];
        const float advanced = static_cast<float>(FrontTreeX[i]) - plan.home.x * fx;
        // The first tree moves on at 3000 design units, when it is 606 left of the layer's
        // starting point, and again a lap later at 7800.
        if (-position().x >= plan.goneAt * fx + advanced) {
            FrontTreeX[i] = aLapFurther(FrontTreeX[i]);
            frontTrees[i]->setX(static_cast<float>(FrontTreeX[i]));
        }
    }
}

} // namespace pasture::ride
