// The things that stand, hang and tick in front of the first three views' backgrounds.
#include "game/activities/feeding/feeding.h"
#include "game/ui/motions.h"

namespace pasture {
namespace {

// Places the numbered pictures of one view.
struct Furnisher {
    Node& layer;
    int view;

    // Object 11 of view 2 gives FV_BG_Object_V2_11.png.
    [[nodiscard]] std::string picture(int object) const {
        return numbered("FV_BG_Object_V%d", view) + numbered("_%d.png", object);
    }
    // For things that stand on the layer itself: `at` is in design units and the picture gets the
    // common scale.
    Sprite& put(int object, DesignPoint at, Vec2 anchor = Anchor::Centre) const {
        return placeOn(layer, picture(object), {.at = at, .scale = meanScale, .z = 1, .anchor = anchor});
    }
    // For parts of another object: `at` is in the parent's own space, and the part stays unscaled
    // because it already inherits the parent's scale. A negative `z` puts it behind the parent.
    Sprite& attach(int object, Sprite& parent, Vec2 at, int z, Vec2 anchor = Anchor::Centre) const {
        return placeOn(parent, picture(object), {.offset = at, .scale = unscaled, .z = z, .anchor = anchor});
    }
};

// To `degrees` and to the other side, with a short rest at each end.
Action swing(float seconds, float degrees) {
    // The turns are absolute, not relative, so a repeated swing always ends at `-degrees`, and the
    // object should start there for an even first swing.
    return sequence(rotateTo(seconds, degrees), delay(0.1F), rotateTo(seconds, -degrees), delay(0.1F));
}

void furnishCowShed(const Furnisher& shed) {
    shed.put(1, {1015, 175});
    shed.put(2, {774, 501});
    shed.put(3, {80, 457});
    shed.put(4, {965, 472});
    Sprite& lantern = shed.put(5, {825, 800}, Anchor::Top);
    // Where `swing(2, -20)` ends, so the loop has no jump or short first stroke.
    lantern.setRotation(20);
    lantern.run(forever(swing(2, -20)));
}

void furnishOrchard(const Furnisher& orchard) {
    orchard.put(1, {43, 736});
    orchard.put(2, {337, 735});
    orchard.put(3, {780, 810});
    orchard.put(4, {869, 105});
}

void hangPicture(const Furnisher& room) {
    Sprite& frame = room.put(2, {756, 720}, {0.5F, 0.93F});
    // The picture begins upside down, hung near its top edge, and springs upright.
    frame.setRotation(180);
    frame.run(delay(0.25F), elasticOut(rotateTo(2, 0)));
    // One swing lasts 1.2 + 0.1 + 1.2 + 0.1 = 2.6 seconds, so a thousand of them last about 43
    // minutes.
    frame.run(delay(1.5F), repeat(1000, swing(1.2F, -10)));
}

void plantPot(const Furnisher& room) {
    Sprite& pot = room.put(4, {965, 136});
    // This part and object 18 sway with opposite signs, so they move against each other while
    // object 17 between them stays still.
    room.attach(16, pot, {90, 125}, 2, {0.45F, 0.35F}).run(sway(1, 5));
    room.attach(17, pot, pot.localBox().centre(), 2);
    room.attach(18, pot, {95, 225}, 2, {0.5F, 0.65F}).run(sway(1, -5));
}

void hangCuckooClock(const Furnisher& room) {
    Sprite& clock = room.put(9, {947, 605});
    // Behind the clock and hung near its upper end, so that it turns about that point.
    Sprite& pendulum = room.attach(10, clock, {117, 65}, -1, {0.5F, 0.9F});
    // A little beyond the swing's 15 degrees, so only the first stroke is wider.
    pendulum.setRotation(20);
    pendulum.run(forever(swing(1, -15)));
    // Shows the second picture for about 3 seconds after every 12, then goes back to the first.
    room.attach(11, clock, {122, 167}, 1)
        .run(forever(delay(12), animate({"FV_BG_Object_V2_11_2.png"}, 0.1F), delay(3),
                     animate({room.picture(11)}, 0.1F)));
    // 8 degrees each tenth of a second is a full turn in 4.5 seconds; object 13, at 2 degrees,
    // needs 18.
    room.attach(12, clock, {115.5F, 92.5F}, 2, {0.25F, 0.15F}).run(forever(rotateBy(0.1F, 8)));
    room.attach(13, clock, {114, 92}, 1, {1, 0.55F}).run(forever(rotateBy(0.1F, 2)));
    // Same height as object 12 but added later, so it covers the point about which that one turns.
    room.attach(14, clock, {115, 92}, 2);
}

void furnishDogRoom(const Furnisher& room) {
    room.put(1, {762, 342});
    hangPicture(room);
    room.put(3, {887, 174});
    plantPot(room);
    room.put(5, {920, -190});
    room.put(6, {118, 85});
    room.put(7, {82, 282});
    // `put` expects design units, so the parking place, which is a scene position, is converted
    // first. The foods' carried pictures wait at the same spot.
    room.put(8, inDesignUnits(ParkedPosition));
    hangCuckooClock(room);
    // The garden shows through a hole in the background.
    placeOn(room.layer, room.picture(15), {.at = {391, 602}, .scale = meanScale * 4, .z = -1});
}

} // namespace

void FoodView_All::setOtherObject() {
    // Indexed by view number less one, so the order here is that of the views: cow shed, dog room,
    // orchard. Views 4 to 8 lie past the end and get no objects.
    constexpr std::array furnish{furnishCowShed, furnishDogRoom, furnishOrchard};
    if (view.number <= std::ssize(furnish)) {
        furnish[view.number - 1]({.layer = *this, .view = view.number});
    }
}

} // namespace pasture
