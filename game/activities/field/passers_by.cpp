// Builds the girl and the ducks and sends them on their way.
#include "game/activities/field/passers_by.h"

#include "game/app/scene_layer.h"

#include <array>

namespace pasture {
namespace {

// The girl and the ducks are built once and then moved by endless actions between two points
// beyond the sides of the field, where they turn round unseen. The girl moves by herself, while
// the ducks stand still within a layer that carries the whole family. Nothing is handed back to
// the caller, because the field's node tree holds them and no later call steers them.
constexpr float leftEnd = -200;
constexpr float rightEnd = 1275;

struct Duck {
    DesignPoint at;
    float loadScale;
    int z;
    const char* shadow;
    // The step at which it first blinks, so that the family never blinks as one.
    int firstBlink;
};

constexpr const char* ducklingShadow = "P1_V2_smole-duck-shadow.png";
constexpr std::array<Duck, 4> ducks{{
    {.at = {512, 600}, .loadScale = 0.3F, .z = 7, .shadow = "P1_V2_large-duck-shadow.png", .firstBlink = 0},
    {.at = {595, 605}, .loadScale = 0.18F, .z = 8, .shadow = ducklingShadow, .firstBlink = 1},
    {.at = {625, 595}, .loadScale = 0.18F, .z = 8, .shadow = ducklingShadow, .firstBlink = 2},
    {.at = {565, 595}, .loadScale = 0.18F, .z = 8, .shadow = ducklingShadow, .firstBlink = 3},
}};

void DuckAnimation(Skeleton& duck, int firstBlink) {
    constexpr int lastStep = 300;
    for (int step = 0; step <= lastStep; ++step) {
        // With firstBlink 1 the duck blinks at steps 1, 4, 7 and so on. The first test matters for
        // firstBlink 3, since -3 % 3 is also 0 and would make it blink at step 0.
        const bool blinks = step >= firstBlink && (step - firstBlink) % 3 == 0;
        duck.queue(blinks ? "walk with blinsk" : "walk");
    }
    // A looping entry has no end, so it has to be the last in the queue.
    duck.queue("walk", Loop::Yes);
}

} // namespace

void addCycleGirl(Node& field) {
    constexpr DesignPoint left{leftEnd, 535};
    constexpr DesignPoint right{rightEnd, 535};
    Skeleton& cycleGirl = placeOn(field, make<Skeleton>("cycle_girl_1", 0.26F),
                                  {.at = right, .scale = mirrored(meanScale), .z = 8});
    cycleGirl.play("Cycling_Happy_EB", Loop::Yes);
    // Scaling in no time flips her to face the way she goes. One round takes 20 + 1 + 20 + 1 = 42
    // seconds.
    cycleGirl.run(forever(scaleTo(0, mirrored(meanScale)), moveTo(20, left), delay(1), scaleTo(0, meanScale),
                          moveTo(20, right), delay(1)));
    placeOn(cycleGirl, "FV_Char_Shadow_V1.png", {.offset = {0, 8}, .scale = unscaled * 0.2F, .z = -1});
}

void addDucks(Node& field) {
    constexpr DesignPoint left{leftEnd, 0};
    constexpr DesignPoint right{rightEnd, 0};
    Layer& duckLayer =
        placeOn(field, make<Layer>(), {.at = right, .scale = unscaled, .z = 7, .anchor = Anchor::Bottom});
    // The layer is now placed by its bottom middle, near which the ducks stand, so the two ends
    // apply to the family and not to the layer's corner.
    duckLayer.setPlacedByCorner(false);
    for (const Duck& duck : ducks) {
        Skeleton& walker = placeOn(duckLayer, make<Skeleton>("duck", duck.loadScale),
                                   {.at = duck.at, .scale = meanScale, .z = duck.z});
        walker.setTimeScale(1.1F);
        placeOn(walker, duck.shadow, attachedAt({0, 5}, -1));
        DuckAnimation(walker, duck.firstBlink);
    }
    duckLayer.run(forever(scaleTo(0, unscaled), delay(2), moveTo(35, left), delay(2),
                          scaleTo(0, mirrored(unscaled)), moveTo(35, right)));
}

} // namespace pasture
