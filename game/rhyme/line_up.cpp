// Phases 13 and 25 of the sing-along: who pops in where, and when.
#include "game/rhyme/line_up.h"

#include <utility>

namespace pasture::rhyme {
namespace {

// Shared by the girls and the animals on both stages. The pop lines of Recap use z 5 and so lie
// above them.
constexpr int actorZ = 3;
constexpr std::string_view dog = "Dog_Side_Exp";
constexpr std::string_view pig = "Side_Pig_2";
constexpr std::string_view cow = "Ryms_Cow";

constexpr auto dancers = std::to_array<Role>({
    {.skeleton = "Girl_02_P6", .loadScale = 0.55F, .at = {179, 166}, .z = actorZ},
    {.skeleton = "Girl_04_P6", .loadScale = 0.55F, .at = {500, 171}, .z = actorZ},
    {.skeleton = "Girl_01_P6", .loadScale = 0.55F, .at = {846, 178}, .z = actorZ},
});
// The order gives the picture number: the first place takes rhymePhase13_BGObject1.png and the
// seventh takes number 7. Swapping two places swaps their pictures.
constexpr auto sceneryPlaces = std::to_array<DesignPoint>(
    {{7, 381}, {956, 312}, {260, 293}, {1021, 522}, {132, 254}, {586, 472}, {159, 511}});

// The animals keep their distance from the nearer edge of the window, not of the layout box.
constexpr Vec2 byEdge(DesignPoint point) {
    // A point exactly on the centre line counts as right. The places an animal moves between must
    // lie on the same side, or it would also jump sideways by the difference between the two edge
    // shifts.
    return point + (point.x < layoutCentre.x ? towardsLeftEdge : towardsRightEdge);
}

// One pop takes 1.2 seconds: 0.1 up, 1 in view, 0.1 down. The heights are design units and are
// scaled by `fy` here.
void popUp(std::span<Skeleton* const> actors, std::string_view clip, float upY, float downY) {
    for (Skeleton* actor : actors) {
        // Read from the actor and not from a table, because the constructor may already have
        // shifted it with byEdge(). Only the height changes.
        const float x = actor->position().x;
        actor->queue(clip);
        actor->run(moveTo(0.1F, {x, upY * fy}), delay(1), moveTo(0.1F, {x, downY * fy}));
    }
}

// `pop` is where the animal shows itself and `rest` is where it waits out of view. Both are design
// points that still have to go through byEdge().
struct Caller {
    std::string_view skeleton;
    float loadScale = 1;
    DesignPoint pop;
    DesignPoint rest;
    Vec2 scale = meanScale;
    float rotation = 0;
};

// Four of each kind: lower left, lower right, upper left, upper right.
constexpr std::size_t callersOfAKind = 4;
// Dogs take the indices 0 to 3, pigs 4 to 7 and cows 8 to 11, since begin() works out the index
// from kind and corner. The lower ones rise from below, and the upper ones come in from the side
// at an unchanged height.
constexpr auto callers = std::to_array<Caller>({
    {.skeleton = dog,
     .loadScale = 1.8F,
     .pop = {93, -90},
     .rest = {93, -490},
     .scale = turned,
     .rotation = -30},
    {.skeleton = dog, .loadScale = 1.8F, .pop = {927, -90}, .rest = {927, -490}, .rotation = 30},
    {.skeleton = dog, .loadScale = 1.8F, .pop = {-32, 383}, .rest = {-432, 383}, .scale = turned},
    {.skeleton = dog, .loadScale = 1.8F, .pop = {1052, 383}, .rest = {1452, 383}},
    {.skeleton = pig, .loadScale = 0.7F, .pop = {68, -230}, .rest = {68, -630}},
    {.skeleton = pig, .loadScale = 0.7F, .pop = {956, -230}, .rest = {956, -630}, .scale = turned},
    {.skeleton = pig, .loadScale = 0.7F, .pop = {-220, 320}, .rest = {-450, 320}, .rotation = 40},
    {.skeleton = pig,
     .loadScale = 0.7F,
     .pop = {1222, 320},
     .rest = {1622, 320},
     .scale = turned,
     .rotation = -40},
    {.skeleton = cow, .loadScale = 0.35F, .pop = {-13, -100}, .rest = {-13, -590}, .scale = turned},
    {.skeleton = cow, .loadScale = 0.35F, .pop = {1049, -100}, .rest = {1049, -590}},
    {.skeleton = cow,
     .loadScale = 0.35F,
     .pop = {-153, 380},
     .rest = {-453, 380},
     .scale = turned,
     .rotation = 20},
    {.skeleton = cow, .loadScale = 0.35F, .pop = {1179, 380}, .rest = {1479, 380}, .rotation = -20},
});
// Seconds from the start of the verse for dogs, pigs and cows, in the same order as the kinds in
// `callers`.
constexpr std::array<float, 3> kindStarts{0, 6, 11};

// Here, there, here, there, and everywhere.
struct Cue {
    // The corner within a kind, 0 to 3, and not an index into all the callers.
    std::size_t caller = 0;
    float after = 0;
    float hold = 0.9F;
};
// A pop lasts its hold plus 0.15 seconds of moving and must be over before the next cue of the
// same caller, as each cue is an action of its own. The right one called at 3 holds for 0.5 and is
// back at 3.65. With the default 0.9 it would still be moving at 4.05, after its cue at 4.
constexpr auto cues = std::to_array<Cue>({
    {.caller = 0, .after = 0, .hold = 1.1F},
    {.caller = 1, .after = 1, .hold = 1.1F},
    {.caller = 0, .after = 2},
    {.caller = 1, .after = 3, .hold = 0.5F},
    {.caller = 0, .after = 4},
    {.caller = 1, .after = 4},
    {.caller = 2, .after = 4},
    {.caller = 3, .after = 4},
});

// Dogs, pigs and cows all have a clip of this name for their call.
void Phase25_AnimalActon1(Skeleton& animal) {
    animal.play("Bark");
}

// Ends hidden, so several can be strung together, each wait counting from the moment the last
// flash went out.
Action showFor(float wait, float seconds) {
    return sequence(delay(wait), show(), delay(seconds), hide());
}

Action flashes(Corner corner) {
    switch (corner) {
    case Corner::LowerLeft:
        return sequence(showFor(0, 1.1F), showFor(1.2F, 0.7F), showFor(1.2F, 0.5F));
    case Corner::LowerRight:
        return sequence(showFor(1.1F, 1.1F), showFor(1.2F, 0.7F), showFor(0.6F, 0.5F));
    default:
        // Both upper corners, which join in only near the end of a round.
        return showFor(4.5F, 0.6F);
    }
}

} // namespace

// The girls are made here but get their dance clip only in raiseCurtain(), so nothing plays while
// the layer is hidden.
DanceStage::DanceStage() : girls(addActors(*this, dancers)) {
    setVisible(false);
}

// Meant to run once, since each call would add the landscape and the scenery again.
void DanceStage::raiseCurtain() {
    addLandscape(*this, "rhymePhase13_Sky_ihone.png", "rhymePhase13_Background_ihone.png");
    int number = 0;
    for (const DesignPoint at : sceneryPlaces) {
        placeOn(*this, numbered("rhymePhase13_BGObject%d.png", ++number), {.at = at});
    }
    for (Skeleton* girl : girls) {
        girl->play("Some_Cow_Dance_4_EB", Loop::Yes);
    }
    setVisible(true);
}

// Takes a finished offset, so a result of byEdge() can be passed as it is. The layer holds the
// actor, and the subclasses keep plain pointers to it.
Skeleton& DanceStage::addAnimal(std::string_view skeleton, float loadScale, Vec2 at, Vec2 scale,
                                float rotation) {
    return placeOn(*this, make<Skeleton>(skeleton, loadScale),
                   {.offset = at, .scale = scale, .z = actorZ, .rotation = rotation});
}

// Places all the animals outside the picture. The x given here lasts through the pops, while
// popUp() brings its own heights.
LineUp::LineUp() {
    flowers = {&addAnimal("blue_flower", 0.8F, DesignPoint{332, -320}),
               &addAnimal("yellow_flower", 0.8F, DesignPoint{520, -320}),
               &addAnimal("blue_flower", 0.8F, DesignPoint{711, -320})};
    pigs = {&addAnimal(pig, 0.7F, byEdge({68, -630})), &addAnimal(pig, 0.7F, byEdge({956, -630}), turned)};
    hen = &addAnimal("side hen", 0.35F, DesignPoint{1222, 415});
    dogs = {&addAnimal(dog, 1.8F, byEdge({93, -490}), turned, -30),
            &addAnimal(dog, 1.8F, byEdge({927, -490}), meanScale, 30)};
    cows = {&addAnimal(cow, 0.33F, byEdge({152, -580}), turned, -30),
            &addAnimal(cow, 0.33F, byEdge({889, -580}), meanScale, 30)};
}

// The flowers come at 0.1 seconds, the pigs at 1.4, the dogs at 4 and the cows at 5.2. The cows
// then call the pigs again for 6.4 and the dogs for 9, and with that the chain ends.
void LineUp::begin() {
    raiseCurtain();
    // The lines of both lower corners go into one list, because they flash together.
    PopLines = addPopLines(*this, Corner::LowerLeft, {.offset = towardsLeftEdge});
    for (const PopLine& line : addPopLines(*this, Corner::LowerRight, {.offset = towardsRightEdge})) {
        PopLines.push_back(line);
    }
    for (Skeleton* flower : flowers) {
        flower->setTimeScale(1.5F);
    }
    // She already beats her wings while waiting beyond the right edge, and moves only when
    // flyHen() is called.
    hen->play("Fly", Loop::Yes);
    scheduleOnce(&LineUp::Phase13_flowerAction, 0.1F);
    scheduleOnce(&LineUp::Phase13_PigAction, 1.4F);
    scheduleOnce(&LineUp::Phase13_DogAction, 4);
    scheduleOnce(&LineUp::Phase13_CowAction, 5.2F);
}

void LineUp::Phase13_flowerAction() {
    popUp(flowers, "Dance", -37, -320);
}

// Runs twice, and so gives the hen both of her flights.
void LineUp::Phase13_PigAction() {
    popUp(pigs, "Bark", -230, -630);
    Phase13_lineShowAction();
    flyHen();
}

void LineUp::Phase13_DogAction() {
    Phase13_lineShowAction();
    popUp(dogs, "Bark", -90, -530);
}

void LineUp::Phase13_CowAction() {
    Phase13_lineShowAction();
    popUp(cows, "Bark_2", -120, -580);
    // By now the first timers for pigs and dogs have fired, so these start a second round and do
    // not collide with them.
    scheduleOnce(&LineUp::Phase13_PigAction, 1.2F);
    scheduleOnce(&LineUp::Phase13_DogAction, 3.8F);
}

void LineUp::Phase13_lineShowAction() {
    for (const PopLine& line : PopLines) {
        // Takes 1.2 seconds and ends at scale 0, which hides the line until the next call. The
        // calls at 4, 5.2 and 6.4 seconds follow with no gap, so a longer sequence or an earlier
        // call would set two scalings against each other.
        line.sprite->run(delay(0.1F), scaleTo(0.2F, line.flashScale), delay(0.1F), scaleTo(0, DS * 0.5F),
                         delay(0.4F), scaleTo(0.3F, line.flashScale), delay(0.1F), scaleTo(0, 0.0F));
    }
}

// Across to the left the first time, and back the second.
void LineUp::flyHen() {
    // exchange() gives the old value and sets the flag in one step, so only the first call gets in
    // here. This flight takes 2.6 seconds, from 1.4 to 4, well before the second call at 6.4.
    if (!std::exchange(HenFirstPassDone, true)) {
        hen->run(delay(1.2F), moveTo(0.6F, DesignPoint{349, 382}), moveTo(0.8F, DesignPoint{-200, 0}),
                 placeAt(DesignPoint{-218, 503}));
        return;
    }
    hen->setScale(turned);
    hen->run(delay(1.2F), moveTo(0.6F, DesignPoint{566, 453}), moveTo(0.8F, DesignPoint{1500, -100}));
}

// Filled in the order of `callers`, so that one index fits both lists.
Recap::Recap() {
    for (const Caller& caller : callers) {
        animals.push_back(&addAnimal(caller.skeleton, caller.loadScale, byEdge(caller.rest), caller.scale,
                                     caller.rotation));
    }
}

void Recap::begin() {
    raiseCurtain();
    for (std::size_t kind = 0; kind < kindStarts.size(); ++kind) {
        for (const Cue& cue : cues) {
            // All 24 pops are set up at once and differ only in their wait. The second kind with
            // the cue for caller 3 at 4 seconds gives index 1 * 4 + 3 = 7, a pig, after 6 + 4 = 10
            // seconds.
            Phase25_AnimalSelect1(kind * callersOfAKind + cue.caller, cue.hold, kindStarts[kind] + cue.after);
        }
    }
    Phase25_lineShowAction();
}

// The index is not checked and must be below 12. The call sounds just before the animal moves in,
// and the last move takes it back to the place the constructor gave it, ready for its next cue.
void Recap::Phase25_AnimalSelect1(std::size_t index, float hold, float wait) {
    Skeleton& animal = *animals[index];
    animal.run(delay(wait), call([&animal] { Phase25_AnimalActon1(animal); }),
               moveTo(0.1F, byEdge(callers[index].pop)), delay(hold),
               moveTo(0.05F, byEdge(callers[index].rest)));
}

void Recap::Phase25_lineShowAction() {
    for (const Corner corner :
         {Corner::LowerLeft, Corner::UpperLeft, Corner::LowerRight, Corner::UpperRight}) {
        for (const PopLine& line : addPopLines(*this, corner, {.z = 5, .anchor = Anchor::Left})) {
            // Hidden first, because the lines outside the lower left corner have to wait for their
            // first flash.
            line.sprite->setVisible(false);
            // The growing and shrinking runs beside the flashes and is over after 0.9 seconds.
            // Lines that appear later are therefore already at their final size.
            line.sprite->run(scaleTo(0.4F, DS * 0.65F), scaleTo(0.5F, DS * 0.5F));
            line.sprite->run(delay(0.1F), repeat(3, flashes(corner), delay(0.1F)));
        }
    }
}

} // namespace pasture::rhyme
