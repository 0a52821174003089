// Sets the dog's furniture going.
#include "game/bath/animals/dog_room.h"

#include "game/app/scene_layer.h"
#include "game/ui/motions.h"
#include "game/ui/timed_actions.h"

namespace pasture::bath {
namespace {

// Adds the furniture to the dog's room and starts it moving. Each piece stands in the room at
// meanScale, and the parts fixed to it are left unscaled, because they inherit the scale of the
// piece; scaling them too would apply it twice. The clock builds its own parts and runs its door
// from a timer.
constexpr Placement standingAt(DesignPoint at, Vec2 anchor = Anchor::Centre) {
    return {.at = at, .scale = meanScale, .z = 1, .anchor = anchor};
}

constexpr Placement pivotedAt(Vec2 offset, Vec2 anchor) {
    return {.offset = offset, .scale = unscaled, .z = 1, .anchor = anchor};
}

class CuckooClock : public Sprite {
public:
    CuckooClock()
        : Sprite("Dog_Clock.png"), door(placeOn(*this, "Dog_Door_Closed.png", attachedAt({121, 167}, 1))) {
        placeOn(*this, "Dog_Oscilator.png", attachedAt({117, 37}, -1));
        ClockAnimation();
        // Placed after the needles at the same z, so that it comes on top of the point they turn
        // on.
        placeOn(*this, "Dog_Center_Dot.png", pivotedAt({117, 93}, Anchor::Right));
    }

private:
    void ClockAnimation() {
        placeOn(*this, "Dog_Small_Needle.png", pivotedAt({115, 93}, Anchor::Right))
            .run(forever(rotateBy(0.2F, 5)));
        placeOn(*this, "Dog_Big_needle.png", pivotedAt({114, 94}, {0.25F, 0.1F}))
            .run(forever(rotateBy(0.1F, 5)));
        // The first alarm comes at 7 seconds, the next at 21 and 35. The door stays open for 3,
        // well under the 14 between alarms, so one run ends before the next begins.
        schedule(&CuckooClock::ClockAlarm, {.interval = 14, .delay = 7});
    }

    void ClockAlarm() {
        logDebug("khulyo");
        door.run(CCImageChange::create("Dog_Door_Open.png", 0), delay(3),
                 CCImageChange::create("Dog_Door_Closed.png", 0));
    }

    // Refers to a child of this clock, so it holds as long as the clock keeps that child.
    Sprite& door;
};

} // namespace

void furnishDogRoom(Node& room) {
    // The leaf and its shadow share this pivot and the same period, but sway with opposite signs.
    constexpr Placement onTheStem = pivotedAt({103, 233}, {0.55F, 0.65F});
    Sprite& potShadow = placeOn(room, "Dog_pot_shadow.png", standingAt({959, 123}));
    placeOn(potShadow, "Dog_leaf_shadow.png", onTheStem).run(sway(1, -5));
    Sprite& pot = placeOn(room, "Dog_pot.png", standingAt({964, 131}));
    placeOn(pot, "Dog_leaf.png", onTheStem).run(sway(1, 5));

    placeOn(room, "Dog_Stair.png", standingAt({913, -200}));
    placeOn(room, "Dog_Frame.png", standingAt({762, 727}, {0.5F, 0.9F})).run(sway(1, -5));
    placeOn(room, make<CuckooClock>(), standingAt({946, 607}));
}

} // namespace pasture::bath
