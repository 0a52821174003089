// The first and last phases of the sing-along: a family walks up to the farm gate, and a veil closes over it.
#include "engine/scene/label.h"
#include "game/rhyme/sing_along.h"
#include "game/rhyme/stagecraft.h"
#include "game/ui/motions.h"

namespace pasture {

using namespace rhyme;

namespace {

// Both phases paint this sky. Phase_1 places it full screen and adds the clouds itself, while
// Phase_26 hands it to addSky().
constexpr std::string_view skyPicture = "view01_bg-iphone02.png";
constexpr std::string_view shadowPicture = "character_mummy_shadow.png";

// An animal or flower that keeps to its spot. settle() makes an actor of it that loops `rest`,
// then gives `pastime` to perform() on the timer of a Habit.
struct Resident {
    std::string_view skeleton;
    float loadScale = 1;
    DesignPoint at;
    bool isMirrored = false;
    std::string_view rest = "Ideal";
    // What it does now and then.
    Routine pastime;
};

// The loop named here is also the default `rest`, so a cow comes out of a blink in the clip it was
// in before.
constexpr Routine blink{.once = {"Ideal_EB"}, .loop = "Ideal"};
constexpr auto cows = std::to_array<Resident>({
    {.skeleton = "Ryms_Cow", .loadScale = 0.04F, .at = {311, 372}, .isMirrored = true, .pastime = blink},
    {.skeleton = "Ryms_Cow", .loadScale = 0.06F, .at = {845, 363}, .pastime = blink},
});

// The yellow flower's clips are spelled with capitals and those of the other flowers without, so
// the skeleton name decides the spelling. flower("pink_flower", ...) rests in "ideal" and plays
// "happy" once. A new flower gets the small letters unless it is added to this test.
constexpr Resident flower(std::string_view skeleton, float loadScale, DesignPoint at) {
    const bool hasCapitals = skeleton == "yellow_flower";
    const std::string_view rest = hasCapitals ? "Ideal" : "ideal";
    return {.skeleton = skeleton,
            .loadScale = loadScale,
            .at = at,
            .rest = rest,
            .pastime = {.once = {hasCapitals ? "Happy" : "happy"}, .loop = rest}};
}
constexpr std::array flowers{
    flower("blue_flower", 0.35F, {173, 234}), flower("yellow_flower", 0.35F, {114, 216}),
    flower("pink_flower", 0.4F, {46, 225}),   flower("pink_flower", 0.4F, {705, 214}),
    flower("blue_flower", 0.3F, {845, 253}),  flower("yellow_flower", 0.4F, {785, 200}),
    flower("pink_flower", 0.4F, {907, 215}),
};

// Hen_Exp names no loop, so its list itself ends in "Ideal". The side hens return to "IDAL"
// through their loop.
constexpr auto hens = std::to_array<Resident>({
    {.skeleton = "Hen_Exp",
     .loadScale = 0.1F,
     .at = {685, 358},
     .isMirrored = true,
     .pastime = {.once = {"Eating", "Ideal"}}},
    {.skeleton = "side hen",
     .loadScale = 0.08F,
     .at = {762, 358},
     .pastime = {.once = {"eating"}, .loop = "IDAL"}},
    {.skeleton = "side hen",
     .loadScale = 0.06F,
     .at = {730, 355},
     .isMirrored = true,
     .pastime = {.once = {"IDAL", "eating"}, .loop = "IDAL"}},
});

// One shadow for each cow and hen, in the order of those two tables, because a Resident carries
// none of its own. The cow at {311, 372} has its shadow at {314, 369}. When an animal is moved,
// its entry here must be moved by hand.
constexpr auto shadows = std::to_array<Prop>({
    {.file = shadowPicture, .at = {314, 369}, .z = 1},
    {.file = shadowPicture, .at = {849, 360}, .z = 1},
    {.file = shadowPicture, .at = {685, 360}, .scale = meanScale * 0.3F, .z = 1},
    {.file = shadowPicture, .at = {764, 360}, .scale = meanScale * 0.3F, .z = 1},
    {.file = shadowPicture, .at = {729, 355}, .scale = meanScale * 0.2F, .z = 1},
});

// One of the family on the way to the gate. Only the x of the goal is stored, since
// CharacterAnimation() keeps the height of `start` for the whole walk.
struct Walker {
    std::string_view skeleton;
    float loadScale = 1;
    DesignPoint start;
    float endX = 0;
    Vec2 scale = axisScale;
    Shadow shadow{.file = shadowPicture, .offset = {-8, 12}};
};

// Only girl_01 and Girl_03 use this. The other walkers, girl_02 among them, keep the default
// shadow of Walker.
constexpr Shadow childShadow{.file = shadowPicture, .offset = {5, 2}, .scale = 0.8F};
constexpr Vec2 facingLeft = mirrored(axisScale);
// All five go left in the same 8 seconds, but not equally far: the first two cover 550 units and
// the others 600. The man therefore closes up on Girl_03, from 133 units behind her at the start
// to 83 at the end.
constexpr auto Walkers = std::to_array<Walker>({
    {.skeleton = "girl_01",
     .loadScale = 0.3F,
     .start = {1021, 115},
     .endX = 471,
     .scale = facingLeft,
     .shadow = childShadow},
    {.skeleton = "Girl_03",
     .loadScale = 0.32F,
     .start = {1120, 109},
     .endX = 570,
     .scale = facingLeft,
     .shadow = childShadow},
    {.skeleton = "Man", .loadScale = 0.5F, .start = {1253, 99}, .endX = 653},
    {.skeleton = "Mom_Side", .loadScale = 0.45F, .start = {1371, 96}, .endX = 771},
    {.skeleton = "girl_02", .loadScale = 0.32F, .start = {1461, 110}, .endX = 861, .scale = facingLeft},
});

// Each resident takes up its pastime after `first` seconds and again every `interval`, `times` in all.
struct Habit {
    // A view that owns nothing. It has to point at an array that lasts as long as the program,
    // because settle() keeps references to the elements in its timed calls.
    std::span<const Resident> residents;
    float first = 0;
    float interval = 0;
    std::uint32_t times = 0; // 0 for as long as the farm is shown
};
// `times` is left at 0, so the cows blink after 5, 10, 15 seconds and so on without end.
constexpr Habit CowEyeBlink{.residents = cows, .first = 5, .interval = 5};
// Six turns, at 2, 5, 8, 11, 14 and 17 seconds. After that the flowers stay in their resting loop.
constexpr Habit FlowerAnimation{.residents = flowers, .first = 2, .interval = 3, .times = 6};
constexpr Habit ChikenAnimation{.residents = hens, .first = 2, .interval = 3, .times = 6};

void settle(Node& farm, const Habit& habit) {
    for (const Resident& resident : habit.residents) {
        Skeleton& actor = addActor(farm, {.skeleton = resident.skeleton,
                                          .loadScale = resident.loadScale,
                                          .at = resident.at,
                                          .scale = resident.isMirrored ? mirrored(axisScale) : axisScale,
                                          .z = 1,
                                          .plays = {.loop = resident.rest}});
        // `resident` refers to an element of the static table and not to the Habit, which may be
        // gone when the timer fires. Capturing `habit` by reference here would leave it dangling,
        // since addFarm() passes temporary copies.
        const auto pass = [&actor, &resident] { perform(actor, resident.pastime); };
        // The call comes before the interval in each round, so the first turn falls at `first` and
        // not at `first` plus `interval`.
        actor.run(delay(habit.first), habit.times == 0
                                          ? forever(call(pass), delay(habit.interval))
                                          : repeat(habit.times, call(pass), delay(habit.interval)));
    }
}

void addFarm(Node& farm) {
    placeOn(farm, "view01_bg-iphone01.png", fullScreen());
    addProp(farm, {.file = "view01_windmail.png", .at = {951, 445}, .z = 2});
    addProp(farm, {.file = "view01_windmail_fan.png", .at = {951, 479}, .z = 2}).run(spinForever(4));
    for (const Habit& habit : {CowEyeBlink, FlowerAnimation, ChikenAnimation}) {
        settle(farm, habit);
    }
}

// The lettering is tilted to follow the board: a rotation of 350 is 10 short of a full turn. It
// has z 6, below the door at z 10.
void paintSign(Node& gate, std::string_view words, float size, DesignPoint at) {
    placeOn(gate, make<Label>(words, "comicbd01.ttf", size),
            {.at = at, .scale = meanScale, .z = 6, .rotation = 350})
        .setColor({0, 0, 0});
}

// Gives the door.
Sprite& addGate(Node& gate) {
    placeOn(gate, "view01_gate-iphone.png", fullScreen());
    addProp(gate, {.file = "Rhyms1_title.png", .at = {409, 606}, .scale = meanScale * 0.4F, .z = 6});
    paintSign(gate, "Old Quorvel", 13, {589, 312});
    paintSign(gate, "Farm", 18, {594, 281});
    // The caller decides what becomes of the door. Phase_1 hands it to DoorAnimation(), while
    // Phase_26 drops the reference and the door stays on its first picture.
    return addProp(gate, {.file = "view01_door1.png", .at = {386, 286}, .z = 10});
}

// Goes back to "Walk", the clip the walkers loop from the start, so the blink doesn't end the
// walk.
void CharecterEyeBlink(Skeleton& walker) {
    perform(walker, {.once = {"Walk_EB"}, .loop = "Walk"});
}

void CharacterAnimation(Node& gate) {
    for (const Walker& walker : Walkers) {
        Skeleton& actor = addActor(gate, {.skeleton = walker.skeleton,
                                          .loadScale = walker.loadScale,
                                          .at = walker.start,
                                          .scale = walker.scale,
                                          .z = 10,
                                          .plays = {.loop = "Walk"},
                                          .shadow = walker.shadow});
        // The goal takes its y from `start`, which keeps the path level.
        actor.run(moveTo(8, DesignPoint{walker.endX, walker.start.y}));
        // Falls in the middle of the 8 second walk, and only once for each walker.
        actor.after(3, [&actor] { CharecterEyeBlink(actor); });
    }
}

// Starts at 7 seconds, one second before the walkers arrive. The pictures begin at number 2
// because addGate() has already put up view01_door1.png.
void DoorAnimation(Sprite& door) {
    door.run(delay(7), animate(frames("view01_door%d.png", 2, 4), 0.5F));
}

// Moves a layer as if a camera were moving: the turn, the shift and the slight growth run side by
// side for 10 seconds, so they go on for 2 seconds after the family has stopped.
Action cameraMove(DesignPoint pan) {
    constexpr float seconds = 10;
    return together(orbit(seconds, 0, -7), moveBy(seconds, pan), scaleTo(seconds, 1.05F));
}

} // namespace

void Ryms_P2::Phase_1() {
    Layer& OpeningSkyLayer = addPhaseLayer(2);
    Layer& OpeningGroundLayer = addPhaseLayer(2);
    Layer& OpeningGateLayer = addPhaseLayer(2);
    // This has to follow the three addPhaseLayer() calls to reach their layers. The pans below are
    // relative moves, so they add to this x and do not replace it.
    for (Node* layer : phaseLayers) {
        layer->setX(I5_Width);
    }
    placeOn(OpeningSkyLayer, skyPicture, fullScreen());
    addDistantClouds(OpeningSkyLayer);
    addProps(OpeningGroundLayer, shadows);
    addFarm(OpeningGroundLayer);
    DoorAnimation(addGate(OpeningGateLayer));

    // The walkers belong to the gate layer, so its pan carries them along together with the gate
    // and the door.
    CharacterAnimation(OpeningGateLayer);
    OpeningGroundLayer.run(cameraMove({35, -15}));
    // The gate pans 10 units further than the ground, and the sky is not moved at all, which gives
    // the scene its depth.
    OpeningGateLayer.run(cameraMove({45, -15}));
}

// The same farm and gate as in Phase_1, but without walkers, door movement or camera. The
// residents are made anew, so their habits start counting from zero again.
void Ryms_P2::Phase_26() {
    addSky(addPhaseLayer(2), skyPicture);
    Layer& farm = addPhaseLayer(2);
    addFarm(farm);
    addProps(farm, shadows);
    Layer& front = addPhaseLayer(2);
    addGate(front);
    // Added last to the front layer, with the same z as the door and a higher one than the
    // lettering on the sign.
    addProp(front, {.file = "Complete_PopupBg.png", .at = layoutCentre, .z = 10});
}

} // namespace pasture
