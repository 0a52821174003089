// Phases 8 and 20 of the sing-along: the farmer rakes hay in his garden.
#include "engine/scene/particles.h"
#include "game/rhyme/sing_along.h"
#include "game/rhyme/stagecraft.h"

namespace pasture {

using namespace rhyme;

namespace {

// Both cows use it as it is. The farmer borrows only the picture and sets his own offset and a
// scale of 1.5.
constexpr Shadow cowShadow{.file = "view08_Cow_Shadow.png", .offset = {-1, 7}};
constexpr Routine roosterPecks{.once = {"Ideal_EB", "Eating2", "Ideal_EB"}};

// Each cow goes through three clips before "Bark_3". Lengthening only one of the two lists shifts
// that cow's call against the other's.
constexpr auto gardeners = std::to_array<Role>({
    {.skeleton = "Ryms_Cow",
     .loadScale = 0.12F,
     .at = {306, 357},
     .scale = mirrored(axisScale),
     .z = 2,
     .plays = {.once = {"Ideal_look_up_EB", "Ideal_look_up_EB", "Ideal_look_up_EB", "Bark_3"}},
     .shadow = cowShadow},
    {.skeleton = "Ryms_Cow",
     .loadScale = 0.12F,
     .at = {718, 324},
     .scale = axisScale,
     .z = 2,
     .plays = {.once = {"Ideal", "Ideal", "Ideal", "Bark_3"}},
     .shadow = cowShadow},
    {.skeleton = "Rooster",
     .loadScale = 0.13F,
     .at = {282, 248},
     .scale = mirrored(axisScale),
     .z = 2,
     .plays = roosterPecks},
    {.skeleton = "Rooster",
     .loadScale = 0.16F,
     .at = {414, 242},
     .scale = axisScale,
     .z = 2,
     .plays = roosterPecks},
    {.skeleton = "Farmer_Side",
     .loadScale = 0.55F,
     .at = {616, 91},
     .scale = axisScale,
     .z = 2,
     .plays = {.loop = "Work"},
     .shadow = {.file = cowShadow.file, .offset = {3, 26}, .scale = 1.5F}},
});

constexpr auto maize = std::to_array<DesignPoint>({{347, 275}, {322, 261}, {351, 243}});
constexpr auto barley = std::to_array<DesignPoint>(
    {{345, 295}, {354, 272}, {357, 260}, {340, 260}, {349, 254}, {328, 239}, {363, 232}});

// One pull of the rake.
struct Stroke {
    // Seconds from the start of the phase, not from the end of the stroke before.
    float after = 0;
    float seconds = 0;
};
// The strokes run from 0 to 2, 2 to 3 and 4 to 5 seconds, with a pause of one second before the
// last. The tufts store the addresses of these constants, so they must stay at namespace scope.
constexpr Stroke firstStroke{.after = 0, .seconds = 2};
constexpr Stroke secondStroke{.after = 2, .seconds = 1};
constexpr Stroke lastStroke{.after = 4, .seconds = 1};

struct Wisp {
    DesignPoint at;
    float rotation = 0;
    // The stroke that moves this wisp, or null if it lies still. One pointer means that a wisp is
    // moved once at most.
    const Stroke* rakedBy = nullptr;
};

// Nine of the sixteen tufts are raked, three by each stroke. The one at {293, 106} waits 2 seconds
// and then slides to {343, 106} by the third second.
constexpr auto tufts = std::to_array<Wisp>({
    {.at = {99, 86}},
    {.at = {246, 157}, .rotation = 340},
    {.at = {244, 75}, .rotation = 310, .rakedBy = &firstStroke},
    {.at = {270, 57}},
    {.at = {212, 68}, .rakedBy = &firstStroke},
    {.at = {289, 81}, .rakedBy = &firstStroke},
    {.at = {387, 76}},
    {.at = {303, 126}},
    {.at = {367, 118}},
    {.at = {321, 96}, .rakedBy = &lastStroke},
    {.at = {293, 106}, .rotation = 40, .rakedBy = &secondStroke},
    {.at = {354, 114}, .rotation = 40, .rakedBy = &secondStroke},
    {.at = {312, 128}, .rotation = 80, .rakedBy = &secondStroke},
    {.at = {354, 128}, .rotation = 100},
    {.at = {290, 153}, .rotation = 130, .rakedBy = &lastStroke},
    {.at = {272, 160}, .rotation = 70, .rakedBy = &lastStroke},
});
// None of these names a stroke, so strewHay() places them and leaves them where they are.
constexpr auto bundles = std::to_array<Wisp>({
    {.at = {134, 119}},
    {.at = {89, 141}},
    {.at = {166, 106}, .rotation = 320},
    {.at = {215, 106}, .rotation = 300},
    {.at = {138, 199}, .rotation = 350},
    {.at = {185, 173}, .rotation = 10},
});

// Serves tufts and bundles alike. The picture is the same for a whole call, and only place,
// rotation and stroke differ from wisp to wisp.
void strewHay(Node& layer, std::string_view file, std::span<const Wisp> wisps) {
    for (const Wisp& wisp : wisps) {
        Sprite& sprite =
            placeOn(layer, file, {.at = wisp.at, .scale = meanScale, .z = 1, .rotation = wisp.rotation});
        if (wisp.rakedBy != nullptr) {
            // The shift is relative and the same 50 units to the right for every stroke. A stroke
            // with fewer seconds therefore moves its hay faster.
            sprite.run(delay(wisp.rakedBy->after), moveBy(wisp.rakedBy->seconds, DesignPoint{50, 0}));
        }
    }
}

} // namespace

void Ryms_P2::Phase_8() {
    addSky(addPhaseLayer(1), "view08_Sky_iphone.png");
    Layer& front = addPhaseLayer(2);
    placeOn(front, "view08_Background_iphone.png", fullScreen());
    // The z of 520 is far above the 1 and 2 of the actors, hay and props here, so the particles
    // stay in front of them.
    placeOn(front, make<Particles>("homeParti.plist"), {.at = {505, 613}, .scale = meanScale, .z = 520});
    addActors(front, gardeners);
    scatter(front, {.file = "view08_Hen_Food_1.png", .z = 2}, maize);
    scatter(front, {.file = "view08_Hen_Food_2.png", .z = 2}, barley);

    // The tufts, the main grass, the bundles and the left grass all have z 1, so the order of
    // these calls is all that ranks them here. The tufts go in before the main grass and the
    // bundles after it; keep it so when adding a piece.
    strewHay(front, "view08_Grass_Part_2.png", tufts);
    addProp(front, {.file = "view08_Main_Grass.png", .at = {2, 208}, .z = 1});
    strewHay(front, "view08_Grass_Part_1.png", bundles);
    addProp(front, {.file = "view08_Grass_Left.png", .at = {1022, 291}, .z = 1});
    addProp(front, {.file = "view08_Basket.png", .at = {789, 299}, .z = 2});
}

} // namespace pasture
