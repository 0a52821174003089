// The cow's verse of the sing-along, phases 2, 3, 4 and 6; its moos are in corner_cows.cpp.
#include "game/rhyme/sing_along.h"
#include "game/rhyme/stagecraft.h"
#include "game/ui/sky.h"

namespace pasture {

using namespace rhyme;

namespace {

// Four phases are staged from tables of cast and props, with the scenery laid down before the
// actors. Two of them get their landscape from a shared helper, which picks the pictures by the
// phase's number, and put the cast on a second, higher layer. The other two keep landscape and
// cast on one layer, where depth numbers lift the actors to the front.
constexpr std::string_view cow = "Ryms_Cow";
constexpr std::string_view girl = "Girl_01_P6";

// --- Two cows in the meadow.

constexpr auto meadowCows = std::to_array<Role>({
    {.skeleton = cow,
     .at = {870, 76},
     .scale = meanScale * 0.38F,
     .plays = {.once = {"Ideal", "Eat", "Bark_3"}},
     .shadow = {.file = "cow01-sadow.png", .offset = {63, 66}}},
    {.skeleton = cow,
     .at = {65, 241},
     .scale = turned * 0.22F,
     .plays = {.once = {"Ideal", "Ideal_EB", "Bark_3", "Ideal"}},
     .shadow = {.file = "cow02-sadow.png", .offset = {63, 66}}},
});

void Cow_Animation1(Skeleton& actor, const Routine& routine) {
    // Waits first, so the routine starts over at 5, 10, 15 seconds and so on. The callback holds
    // references for as long as the actor runs it, so the routine must be in storage that lasts,
    // such as the table above.
    actor.run(forever(delay(5), call([&actor, &routine] { perform(actor, routine); })));
}

// --- Feeding time.

constexpr Shadow roosterShadow{.file = "rhymes_rooster-sadow.png", .offset = {8, 16}, .z = 0};
constexpr Routine pinkFlowerSmiles{
    .once = {"happy blinks", "ideal blinsk", "happy blinks", "ideal blinsk", "happy blinks"}};

// The rooster's depth of 11 puts it before the cow and the flowers at 10, while the shadows are
// sent down to 0.
constexpr auto feeders = std::to_array<Role>({
    {.skeleton = cow,
     .loadScale = 0.32F,
     .at = {783, 158},
     .z = 10,
     .plays = {.once = {"Ideal", "Ideal_EB", "Eat"}},
     .shadow = {.file = "rhymes_ph3_cow-sadow.png", .offset = {29, 2}, .z = 0}},
    {.skeleton = "rhymes_Rooster",
     .loadScale = 0.15F,
     .at = {25, 166},
     .scale = turned,
     .z = 11,
     .plays = {.once = {"Ideal", "Eating2", "happy tap"}},
     .shadow = roosterShadow},
    {.skeleton = "pink_flower", .loadScale = 0.4F, .at = {317, 370}, .z = 10, .plays = pinkFlowerSmiles},
    {.skeleton = "blue_flower",
     .loadScale = 0.32F,
     .at = {227, 378},
     .z = 10,
     .plays = {.once = {"ideal", "happy_blinks", "ideal", "happy_blinks"}}},
    {.skeleton = "pink_flower", .loadScale = 0.38F, .at = {133, 348}, .z = 10, .plays = pinkFlowerSmiles},
    {.skeleton = "yellow_flower",
     .loadScale = 0.38F,
     .at = {53, 356},
     .z = 10,
     .plays = {.once = {"Ideal", "Happy_EB", "Ideal", "Happy_EB"}}},
});
constexpr Role lateRooster{.skeleton = "rhymes_Rooster",
                           .loadScale = 0.19F,
                           .at = {138, 113},
                           .z = 11,
                           .plays = {.once = {"Ideal_EB"}},
                           .shadow = roosterShadow};

constexpr auto barley = std::to_array<DesignPoint>({{67, 122}, {91, 129}, {80, 137}, {47, 143}, {47, 143}});
constexpr auto maize =
    std::to_array<DesignPoint>({{89, 111}, {42, 122}, {62, 135}, {81, 153}, {70, 168}, {66, 179}});

// --- The girl dances between two cows.

constexpr auto dancePartners = std::to_array<Role>({
    {.skeleton = cow,
     .at = {1060, 112},
     .scale = meanScale * 0.38F,
     .plays = {.once = {"Ideal_look_up_EB", "Ideal_EB", "Ideal", "Ideal_look_up_EB", "Ideal_EB"}}},
    {.skeleton = cow,
     .at = {49, 98},
     .scale = turned * 0.42F,
     .plays = {.once = {"Ideal_look_down", "Ideal_EB", "Ideal", "Ideal_look_down", "Ideal_EB"}}},
    {.skeleton = girl,
     .at = {587, 89},
     .scale = {DS * 0.85F, fy * 0.8F},
     .timeScale = 0.8F,
     .plays = {.once = {"Some_Cow_Dance_1_EB"}}},
});
// The dancers' shadows lie here as props, on the layer below, and not in the roles. Nothing ties
// them together: the cow at {1060, 112} has its shadow at {1021, 153}, so whoever moves one must
// move the other.
constexpr auto danceFloor = std::to_array<Prop>({
    {.file = "Ryms_4_Basket.png", .at = {809, 152}, .scale = axisScale},
    {.file = "cow01-sadow.png", .at = {1021, 153}},
    {.file = "cow02-sadow.png", .at = {21, 138}},
    {.file = "Gile_Shadow.png", .at = {569, 102}},
});

// --- Grazing among the trees.

constexpr Shadow grazingShadow{.file = "rhymes_ph6_Cow_Shadow.png", .offset = {17, 14}};
// The cows start with the same three clips, but at 1.5 and 1.6 times the speed, so they soon fall
// out of step.
constexpr auto grazers = std::to_array<Role>({
    {.skeleton = girl,
     .loadScale = 0.6F,
     .at = {529, 150},
     .z = 10,
     .timeScale = 1.5F,
     .plays = {.once = {"Some_Cow_Dance_3", "Some_Cow_Dance_3_2", "Some_Cow_Dance_3_3"}},
     .shadow = {.file = "rhymes_ph6_Girl_Shadow.png", .offset = {1, 3}, .scale = 0.8F}},
    {.skeleton = cow,
     .loadScale = 0.23F,
     .at = {199, 160},
     .scale = turned,
     .z = 10,
     .timeScale = 1.5F,
     .plays = {.once = {"Eat2", "Bark_2", "Eat2", "Bark_2"}},
     .shadow = grazingShadow},
    {.skeleton = cow,
     .loadScale = 0.23F,
     .at = {846, 163},
     .z = 10,
     .timeScale = 1.6F,
     .plays = {.once = {"Eat2", "Bark_2", "Eat2", "Eat2"}},
     .shadow = grazingShadow},
});
constexpr auto grove = std::to_array<Prop>({
    {.file = "rhymes_ph6_Bush.png", .at = {284, 440}},
    {.file = "rhymes_ph6_Tree_1.png", .at = {626, 409}},
    {.file = "rhymes_ph6_Tree_2.png", .at = {150, 430}},
    {.file = "rhymes_ph6_Tree_3.png", .at = {850, 440}},
    {.file = "rhymes_ph6_Tree_4.png", .at = {466, 241}},
    {.file = "rhymes_ph6_Tree_5.png", .at = {7, 237}},
    {.file = "rhymes_ph6_Tree_6.png", .at = {969, 286}},
});

} // namespace

// PhaseNumber has to be set before this is called: in phase 2 it gives Ryms_2_bg-ipone02.png and
// Ryms_2_bg-ipone01.png. Another phase can use it only with a pair of pictures named to match.
Layer& Ryms_P2::Background_Metod() {
    Layer& layer = addPhaseLayer();
    addLandscape(layer, numbered("Ryms_%d_bg-ipone02.png", PhaseNumber),
                 numbered("Ryms_%d_bg-ipone01.png", PhaseNumber));
    return layer;
}

void Ryms_P2::Phase_2() {
    // From here on the whole scene is shifted, but the button keeps its place in the window.
    centreLayoutBox();
    BackButton->setPosition(BackButton->position() + towardsLeftEdge);

    Layer& meadow = Background_Metod();
    placeOn(meadow, "Ryms_2_grass.png", {.at = {563, 117}});
    placeOn(meadow, "basket.png", {.at = {249, 291}});
    Layer& front = addPhaseLayer(2);
    // By reference, because the repeating action keeps the address of `plays`; a copy would be
    // gone after its turn of the loop.
    for (const Role& role : meadowCows) {
        Cow_Animation1(addActor(front, role), role.plays);
    }
}

void Ryms_P2::Phase_3() {
    // With the layer's own 0.9 at the start, the pictures begin at 0.99 of their unscaled size and
    // end at 1.1.
    constexpr Placement enlarged{.at = layoutCentre, .scale = unscaled * 1.1F};
    Layer& layer = addPhaseLayer(1);
    placeOn(layer, "rhymes_ph3_bg_iphone02.png", enlarged);
    // Called between the two pictures, so that the clouds pass before the sky and behind the land.
    Cloud_Animation(layer);
    placeOn(layer, "rhymes_ph3_bg_iphone01.png", enlarged);

    addActors(layer, feeders);
    Skeleton& rooster = addActor(layer, lateRooster);
    rooster.queue("Eating", Loop::No, 2);
    rooster.queue("Ideal_EB");
    addProp(layer, {.file = "rhymes_ph3_basket.png", .at = {39, 316}, .z = 11});
    scatter(layer, {.file = "rhymes_ph3_food02.png", .scale = meanScale * 0.8F}, barley);
    scatter(layer, {.file = "rhymes_ph3_food01.png", .scale = meanScale * 0.8F}, maize);
    addProp(layer, {.file = "rhymes_ph3_cow-food.png", .at = {544, 193}});

    // We step through a window: its frame opens out past the edges of the screen, and stays there.
    place("rhymes_Ph3_wood_iphone.png", {.offset = {239, 159}, .scale = unscaled * 1.02F, .z = 15})
        .run(scaleTo(14, 5.0F));
    // The frame was placed on the scene, not on this layer, so the two zooms don't multiply: the
    // layer is at rest after 2 seconds while the frame goes on growing for 14.
    layer.setScale(0.9F);
    layer.run(scaleTo(2, 1.0F));
}

void Ryms_P2::Phase_4() {
    addProps(Background_Metod(), danceFloor);
    addActors(addPhaseLayer(2), dancePartners);
}

void Ryms_P2::Phase_6() {
    Layer& layer = addPhaseLayer(1);
    addLandscape(layer, "rhymes_ph6_Sky_iphone.png", "rhymes_ph6_Background_2_i-phone.png");
    addProps(layer, grove);
    // Added after the trees, to stand in front of them, while a depth of 10 keeps the cast before
    // it.
    placeOn(layer, "rhymes_ph6_Background_1_i-phone.png", fullScreen(1));
    addActors(layer, grazers);
}

} // namespace pasture
