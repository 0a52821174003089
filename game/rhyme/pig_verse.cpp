// The pig's verse of the sing-along, phases 9 to 12.
#include "engine/scene/particles.h"
#include "game/rhyme/sing_along.h"
#include "game/rhyme/stagecraft.h"

namespace pasture {

using namespace rhyme;

namespace {

// One skeleton serves all the pigs of these phases; size, facing and clips come from each role.
constexpr std::string_view pig = "Rhymes_pig";

// A splash of mud that bursts once after each of the pauses.
void addSplash(Node& layer, DesignPoint at, int z, std::initializer_list<float> pauses) {
    // Each pause counts from the end of the burst before it, not from the start of the phase. A
    // burst takes four frames of 0.05 seconds, so pauses of 1.4 and 1.6 give bursts at 1.4 and at
    // 1.4 + 0.2 + 1.6 = 3.2 seconds.
    std::vector<Action> bursts;
    for (const float pause : pauses) {
        bursts.push_back(sequence(delay(pause), scaleTo(0, DS),
                                  animate(frames("Mud_Splash_%d.png", 1, 4), 0.05F), scaleTo(0, 0.0F)));
    }
    // Scale zero keeps the first frame unseen until the first pause is over.
    placeOn(layer, "Mud_Splash_1.png", {.at = at, .scale = {}, .z = z}).run(sequence(std::move(bursts)));
}

// --- Pigs in the mud.

constexpr Shadow pigShadow{.file = "rhymes_ph9_Pig_Shadow.png", .offset = {-15, -10}};
// The clip does not carry the pig across the picture; the moves in the phase methods do, so a
// change to one usually needs a change to the other.
constexpr std::string_view walk = "Walk_EB";

// The three walkers stand apart from `wallowers` because `Phase_9` gives each its own move. This
// one fills all six places of `Routine::once`, so a further clip would not fit.
constexpr Role nearPiglet{.skeleton = pig,
                          .loadScale = 0.5F,
                          .at = {109, 86},
                          .z = 2,
                          .plays = {.once = {"Ideal", walk, walk, walk, walk, walk}}};
// Walk, dance, walk follows the move, pause and move that `Phase_9` gives this pig; keep the two
// in step.
constexpr Role bigPig{.skeleton = pig,
                      .loadScale = 0.5F,
                      .at = {185, 173},
                      .scale = meanScale * 1.5F,
                      .z = 1,
                      .plays = {.once = {walk, walk, "Dance_EB", walk, walk}}};
constexpr Role farPiglet{.skeleton = pig,
                         .loadScale = 0.5F,
                         .at = {259, 375},
                         .scale = meanScale * 0.9F,
                         .z = 1,
                         .plays = {.once = {walk, walk, walk, walk, walk, walk}},
                         .shadow = pigShadow};
// These stay where they are put. Multiplying `turned` by a number changes the size and keeps the
// facing, because its negative x stays negative.
constexpr auto wallowers = std::to_array<Role>({
    {.skeleton = "rhymes_Rooster",
     .loadScale = 0.12F,
     .at = {93, 584},
     .scale = turned,
     .z = 11,
     .plays = {.once = {"Ideal", "Ideal_EB", "Ideal_EB"}}},
    {.skeleton = "rhymes_Rooster",
     .loadScale = 0.15F,
     .at = {875, 550},
     .z = 11,
     .plays = {.once = {"Ideal", "happy tap", "Ideal_EB"}}},
    {.skeleton = "Girl_01_P6",
     .loadScale = 0.35F,
     .at = {532, 363},
     .z = 10,
     .timeScale = 0.8F,
     .plays = {.once = {"Some_Cow_Dance_1_EB"}},
     .shadow = {.file = "rhymes_ph6_Girl_Shadow.png", .offset = {1, 3}, .scale = 0.8F}},
    {.skeleton = pig,
     .loadScale = 0.5F,
     .at = {731, 63},
     .scale = mirrored(meanScale),
     .z = 2,
     .plays = {.once = {"Ideal", "Ideal_EB", "Dirt"}}},
    {.skeleton = pig,
     .loadScale = 0.5F,
     .at = {851, 188},
     .scale = turned * 1.5F,
     .z = 1,
     .plays = {.once = {"Ideal", "Ideal_EB", "Dance_EB", "Ideal_EB"}}},
    {.skeleton = pig,
     .loadScale = 0.5F,
     .at = {822, 401},
     .scale = turned * 0.65F,
     .z = 1,
     .plays = {.once = {"Dance_EB", "Dance_EB", "Dance_EB"}},
     .shadow = pigShadow},
});
constexpr auto nearMud = std::to_array<DesignPoint>({{129, 55}, {728, 41}});
constexpr auto farMud = std::to_array<DesignPoint>({{943, 180}, {836, 181}, {232, 173}, {354, 176}});

// The wallowing piglet lands.
void mud_animation(Node& layer) {
    // `Phase_9` lasts 5.4 seconds in the running order, so the burst, from 4.6 to 4.8, ends before
    // its layer is taken away.
    addSplash(layer, {713, 104}, 5, {4.6F});
}

// --- Behind the railing.

constexpr auto styProps = std::to_array<Prop>({
    {.file = "rhymes_ph10_Dirt_Floor.png", .at = {633, 365}},
    {.file = "rhymes_ph10_Ralling.png", .at = {194, 115}, .z = 5},
    {.file = "rhymes_ph10_Single_Dirt.png", .at = {217, 352}, .z = 2},
});
constexpr auto styMud = std::to_array<DesignPoint>({{612, 184}, {361, 180}, {155, 178}});

// --- Mud flies at the girl.

// It sails over in an arc.
struct Lob {
    DesignPoint start;
    // Seconds from the start of the phase. Each drop runs its own delay, so the rows may stand in
    // any order.
    float after = 0;
    // The sign gives the direction: positive flies to the right and negative to the left.
    float across = 0;
    float height = 0;
};
constexpr auto lobs = std::to_array<Lob>({
    {.start = {408, -114}, .after = 0, .across = 400, .height = 500},
    {.start = {658, -50}, .after = 0.6F, .across = -300, .height = 300},
    {.start = {799, -50}, .after = 1.5F, .across = -300, .height = 300},
    {.start = {658, -50}, .after = 1.5F, .across = -300, .height = 300},
    {.start = {284, -50}, .after = 1.4F, .across = 400, .height = 350},
    {.start = {284, -50}, .after = 1.4F, .across = 400, .height = 450},
});

// It flies straight and lands on her.
struct Hit {
    // A negative y starts the drop below the picture, so it comes into view already in flight.
    DesignPoint start;
    float after = 0;
    DesignPoint target;
    // Degrees turned during the flight. Drops that fly left keep the default; the one that flies
    // right turns the other way, by 70.
    float turn = -90;
};
constexpr auto hits = std::to_array<Hit>({
    {.start = {799, -50}, .after = 0, .target = {456, 243}},
    {.start = {130, -50}, .after = 0.8F, .target = {343, 264}, .turn = 70},
    {.start = {799, -50}, .after = 1.1F, .target = {510, 150}},
    {.start = {658, -50}, .after = 1.1F, .target = {510, 150}},
});

void Mud_animation_Phase11(Node& layer) {
    const auto addDrop = [&layer](DesignPoint start) -> Sprite& {
        // The negative factor flips both axes, which amounts to a half-size drop turned by 180
        // degrees.
        return addProp(layer,
                       {.file = "view11_mud_drop.png", .at = start, .scale = meanScale * -0.5F, .z = 3});
    };
    for (const Lob& lob : lobs) {
        // The drop spins with its direction: 400 across gives 180 degrees, -300 gives -180.
        const float halfTurn = lob.across > 0 ? 180 : -180;
        // The jump has no rise from end to end, so a lob comes down at the height it started from,
        // below the picture, and needs no `hide`.
        addDrop(lob.start).run(delay(lob.after), together(jumpBy(1, DesignPoint{lob.across, 0}, lob.height),
                                                          rotateBy(1, halfTurn)));
    }
    for (const Hit& hit : hits) {
        // A hit ends in full view on the girl, so it must be hidden. The drop with a delay of 0.8
        // lands and vanishes at 1.3 seconds. `moveTo` takes a place in the layer, unlike the
        // relative jump of a lob.
        addDrop(hit.start).run(delay(hit.after), together(moveTo(0.5F, hit.target), rotateBy(0.5F, hit.turn)),
                               hide());
    }
}

// --- Jumping in puddles.

constexpr auto splashers = std::to_array<Role>({
    {.skeleton = "girl_01",
     .loadScale = 0.45F,
     .at = {718, 172},
     .scale = turned,
     .z = 1,
     .plays = {.once = {"Jump", "Jump", "Jump", "Jump"}}},
    {.skeleton = pig, .loadScale = 0.48F, .at = {324, 157}, .z = 1, .plays = {.once = {"Dirt", "Dirt"}}},
    {.skeleton = pig,
     .loadScale = 0.6F,
     .at = {119, 161},
     .z = 1,
     .timeScale = 1.35F,
     .plays = {.once = {"Dirt", "Dirt", "Dirt"}}},
});
constexpr auto puddleProps = std::to_array<Prop>({
    {.file = "rhymes_ph12_Tree.png", .at = {602, 553}},
    {.file = "rhymes_ph12_Bush.png", .at = {915, 512}},
    {.file = "rhymes_ph12_Bush.png", .at = {124, 464}},
    {.file = "rhmes_ph12_pig_Mud_Back.png", .at = {238, 173}},
    {.file = "rhmes_ph12_girl_Mud_Back.png", .at = {672, 174}},
    {.file = "rhmes_ph12_pig_Mud_Front.png", .at = {229, 169}, .z = 2},
    {.file = "rhmes_ph12_girl_Fud_front.png", .at = {688, 175}, .z = 2},
});

} // namespace

void Ryms_P2::Phase_9() {
    Layer& layer = addPhaseLayer();
    addLandscape(layer, "rhymes_ph9_Sky_iphone.png", "rhymes_ph9_Background_iphone.png");
    addProp(layer, {.file = "rhymes_ph9_Mud_Ground.png", .at = {535, 135}});
    addProp(layer, {.file = "rhymes_ph9_Bucket.png", .at = {127, 424}});

    // 1.1 seconds of waiting and 5 of walking outlast the phase's 5.4, so the piglet is still on
    // its way when the picture changes.
    addActor(layer, nearPiglet).run(delay(1.1F), moveBy(5, DesignPoint{120, 0}));
    addActor(layer, bigPig)
        .run(moveBy(2.5F, DesignPoint{70, 0}), delay(0.8F), moveBy(1, DesignPoint{105, 0}));
    addActor(layer, farPiglet).run(moveBy(6, DesignPoint{100, 1}));
    addActors(layer, wallowers);

    // This mud lies over the piglets at z 2. The far mud shares z 1 with the pigs behind and
    // covers them only because it is added after them.
    scatter(layer, {.file = "rhymes_ph9_Single_Mud.png", .z = 3}, nearMud);
    scatter(layer, {.file = "rhymes_ph9_Single_Mud.png", .z = 1}, farMud);
    mud_animation(layer);
}

// Half-way through, one pig vanishes, another appears and the walker skips ahead: a cut within the phase.
void Ryms_P2::Phase_10() {
    constexpr float cut = 2.1F;
    // The birds at z 2 would otherwise fly in front of this layer at z 0. They go on flying unseen
    // until `Phase_11` shows them again.
    showBirds(false);
    Layer& layer = addPhaseLayer();
    // The move of zero seconds is the skip. From x 172 the pig walks to 272, stands at 572 after
    // 2.2 seconds and reaches 632 at 4.2, within the phase's 4.5.
    addActor(layer, {.skeleton = pig, .at = {172, 212}, .z = 3, .plays = {.loop = walk}})
        .run(moveBy(2, DesignPoint{100, 0}), delay(0.2F), moveBy(0, DesignPoint{300, 0}),
             moveBy(2, DesignPoint{60, 0}));
    addActor(layer, {.skeleton = pig, .at = {866, 337}, .scale = turned, .z = 1, .plays = {.once = {"Dirt"}}})
        .run(delay(cut), scaleTo(0, 0.0F));
    // It is there from the start at scale zero, with its clip already looping, and the cut only
    // gives it its size.
    addActor(layer, {.skeleton = pig, .at = {227, 376}, .scale = {}, .z = 1, .plays = {.loop = "Dirt"}})
        .run(delay(cut), scaleTo(0, DS));

    // Both backdrops use the same placement, so the order of adding puts the second in front of
    // the first. The actors added earlier stay visible through their higher z.
    placeOn(layer, "rhymes_ph10_Background_2_iphone.png", fullScreen());
    placeOn(layer, "rhymes_ph10_Background_1_iphone.png", fullScreen());
    addProps(layer, styProps);
    scatter(layer, {.file = "rhymes_ph10_Single_Dirt.png", .z = 3}, styMud);
    // The burst lasts from 2.0 to 2.2 seconds and so spans the cut at 2.1, close to the pig that
    // vanishes.
    addSplash(layer, {801, 375}, 3, {2});
    addSplash(layer, {317, 415}, 3, {4.4F});
}

void Ryms_P2::Phase_11() {
    showBirds(true);
    // At z 2 this layer covers the birds, so they come back into view only with `Phase_12`.
    Layer& layer = addPhaseLayer(2);
    addLandscape(layer, "view11_Sky_i-pad.png", "view11_Background_iphone.png");
    // Her origin lies 310 points below the picture, which makes this a close-up. The targets in
    // `hits` are fixed points chosen for this position, so they must move with her.
    addActor(layer, {.skeleton = "Girl_01_P6",
                     .loadScale = 1.5F,
                     .at = {512, -310},
                     .scale = axisScale,
                     .z = 2,
                     .plays = {.once = {"For_dirt_Lips_D"}}});
    Mud_animation_Phase11(layer);
}

void Ryms_P2::Phase_12() {
    Layer& layer = addPhaseLayer();
    addLandscape(layer, "rhymes_ph12_Sky_iphone.png", "rhymes_ph12_Background_iphone.png");
    placeOn(layer, make<Particles>("homeParti.plist"), {.at = {806, 645}, .scale = meanScale, .z = 20});
    // The back halves of the puddles at z 0 and the front halves at z 2 enclose the actors at z 1,
    // so they seem to stand in the mud.
    addProps(layer, puddleProps);
    addActors(layer, splashers);
    // One splash for each jumper, in the order of `splashers`. The pauses do not follow the clips,
    // so a new `timeScale` or clip needs new pauses.
    addSplash(layer, {732, 229}, 4, {0.7F, 0.95F, 1.05F, 1.05F});
    addSplash(layer, {394, 209}, 4, {1.8F, 2.2F});
    addSplash(layer, {182, 207}, 4, {1.4F, 1.6F, 1.6F});
}

} // namespace pasture
