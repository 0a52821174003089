// The chickens' verse of the sing-along, phases 14, 17 and 18; their feeding is in hen_yard.cpp.
#include "game/rhyme/sing_along.h"
#include "game/rhyme/stagecraft.h"
#include "game/ui/skeleton_sprite.h"

namespace pasture {

using namespace rhyme;

namespace {

// --- The walk to the hen house.

constexpr auto strollers = std::to_array<Role>({
    {.skeleton = "Farmer_Side",
     .loadScale = 0.8F,
     .at = {144, -90},
     .scale = turned,
     .plays = {.loop = "Walk_EB"}},
    {.skeleton = "girl_01", .loadScale = 0.67F, .at = {-51, -90}, .plays = {.loop = "Walk_EB"}},
});
// Places are within the sliding layer, so a prop may start far to the right: in Phase_14 this
// layer goes 480 to the left, which brings the one at 1262 to 782.
constexpr auto nearWayside = std::to_array<Prop>({
    {.file = "rhymePhase14_BGObject01.png", .at = {6, 129}, .scale = axisScale},
    {.file = "rhymePhase14_BGObject02.png", .at = {71, 253}, .scale = axisScale},
    {.file = "rhymePhase14_BGObject03.png", .at = {1000, 200}, .scale = axisScale},
    {.file = "rhymePhase14_BGObject04.png", .at = {1262, 246}, .scale = axisScale},
    {.file = "rhymePhase14_BGObject05.png", .at = {1380, 292}, .scale = axisScale},
    {.file = "rhymePhase14_BGObject06.png", .at = {1310, 280}, .scale = axisScale},
    {.file = "rhymePhase14_BGObject07.png", .at = {1610, 295}, .scale = axisScale},
});
// This layer goes only 280 in the same five seconds, 56 a second against 96 for the near one, and
// so seems further off.
constexpr auto farWayside = std::to_array<Prop>({
    {.file = "rhymePhase14_BGObject08.png", .at = {338, 345}, .scale = axisScale},
    {.file = "rhymePhase14_BGObject09.png", .at = {389, 431}, .scale = mirrored(axisScale)},
    {.file = "rhymePhase14_BGObject010.png", .at = {585, 450}, .scale = axisScale},
    {.file = "rhymePhase14_BGObject011.png", .at = {791, 410}, .scale = axisScale},
});

// The action runs on the layer, so whatever the caller puts on it afterwards is carried along. The
// time is fixed at 5 seconds, so a longer way means a faster layer.
Layer& addWalkLayer(Node& root, Vec2 destination) {
    Layer& layer = root.add(make<Layer>());
    layer.run(moveTo(5, destination));
    return layer;
}

void addWayside(Node& layer, std::string_view land, std::span<const Prop> props) {
    placeOn(layer, land, {.at = {1046, 384}, .scale = unscaled});
    addProps(layer, props);
}

// --- Hens land on the girl.

constexpr std::string_view smallHen = "rhymes_ph17_hen_small.png";

// A hen that lands is swapped for a twin who rides on one of the girl's bones.
struct Landing {
    DesignPoint start;
    // Seconds before take-off. The twin's wait is reckoned from it too, so changing it keeps the
    // pair together.
    float after = 0;
    DesignPoint target;
    std::string_view bone;
    Vec2 offset;
};
// Not in order of time: with 0.6 seconds of flight the hens land at 0.6, 3.4, 2.6 and 1.9 seconds.
constexpr auto landings = std::to_array<Landing>({
    {.start = {-200, 137}, .after = 0, .target = {476, 329}, .bone = "L_Hand2", .offset = {140, 45}},
    {.start = {-200, 167}, .after = 2.8F, .target = {390, 344}, .bone = "L_Hand1", .offset = {-5, -67}},
    {.start = {-200, 413}, .after = 2, .target = {413, 624}, .bone = "Head", .offset = {297, 27}},
    {.start = {1300, 147}, .after = 1.3F, .target = {619, 400}, .bone = "R_Hand3", .offset = {52, -61}},
});

struct FlyPast {
    DesignPoint start;
    DesignPoint via;
    DesignPoint end;
};
constexpr auto flyPasts = std::to_array<FlyPast>({
    {.start = {-200, 212}, .via = {454, 427}, .end = {1300, 217}},
    {.start = {1300, 306}, .via = {470, 551}, .end = {-200, 361}},
});

Sprite& addFlyingHen(Node& layer, DesignPoint start) {
    Sprite& hen = addProp(layer, {.file = smallHen, .at = start, .scale = meanScale * 1.8F, .z = 5});
    // A start right of the centre, such as 1300, mirrors the hen; a start at -200 leaves it as
    // drawn.
    hen.setFlipX(start.x > layoutCentre.x);
    return hen;
}

// Two sprites share one timeline: the flying hen vanishes by a scaling of no length at `after`
// plus the flight, and its twin turns opaque at that same moment. The third hen, for instance,
// waits 2 seconds, flies for 0.6 and is swapped at 2.6.
void landHen(Node& layer, Skeleton& girl, const Landing& landing) {
    constexpr float flight = 0.6F;
    Sprite& flying = addFlyingHen(layer, landing.start);
    flying.run(delay(landing.after), moveTo(flight, landing.target), scaleTo(0, 0.0F));

    // The twin is attached from the start, though unseen, so it is already in place on its bone
    // when the swap comes.
    CCSkeletonSprite& perched = CCSkeletonSprite::create(smallHen, girl);
    perched.CanUpdateRotation(false);
    perched.AttachBone(landing.bone, landing.offset, {0.8F, 0.8F}, 0);
    perched.setFlipX(flying.isFlippedX());
    perched.setOpacity(0);
    perched.run(delay(landing.after + flight), fadeTo(0, 255));
}

// --- The chicken dance.

constexpr Role rockstar(DesignPoint at) {
    return {.skeleton = "Front_Rockstar",
            .loadScale = 0.35F,
            .at = at,
            .plays = {.once = {"Dance", "Dance"}},
            .shadow = {.file = "rhymes_ph18_chiken_shadow.png", .offset = {2, 6}}};
}
constexpr Role chicken(DesignPoint at) {
    return {.skeleton = "Front_Chicken",
            .loadScale = 0.28F,
            .at = at,
            .timeScale = 0.9F,
            .plays = {.once = {"Dance_EB", "Dance_EB", "Dance_EB", "Dance_EB"}},
            .shadow = {.file = "rhymes_ph18_hen_small_shadow.png", .offset = {2, 6}}};
}
// The girl and the rockstars, higher in the picture, come first; the chickens, lower and so
// nearer, are added after them.
constexpr std::array band{
    Role{.skeleton = "Girl_02_P6",
         .loadScale = 0.67F,
         .at = {536, 279},
         .plays = {.once = {"Some_Cow_Dance_5", "Some_Cow_Dance_5"}},
         .shadow = {.file = "rhymes_ph18_gir_shadow.png", .offset = {2, 6}}},
    rockstar({245, 286}),
    rockstar({797, 286}),
    chicken({139, 204}),
    chicken({482, 134}),
    chicken({909, 197}),
};

} // namespace

void Ryms_P2::Phase_14() {
    Layer& root = addPhaseLayer();
    addSky(root, "rhymePhase14_Sky_iphone.png");
    addWayside(addWalkLayer(root, DesignPoint{-280, 0}), "rhymePhase14_Background_2_iphone.png", farWayside);
    addWayside(addWalkLayer(root, DesignPoint{-480, 0}), "rhymePhase14_Background_1_iphone.png", nearWayside);
    // The walkers go right while both waysides go left, so they pass the scenery faster than their
    // own 400 and the edge shift would give.
    addActors(addWalkLayer(root, DesignPoint{400, 0} + towardsRightEdge), strollers);
}

void Ryms_P2::Phase_17() {
    showBirds(true);
    Layer& layer = addPhaseLayer();
    addLandscape(layer, "rhymes_ph17_bg-iphone02.png", "rhymes_ph17_bg-iphone01.png");
    // She comes before the hens because landHen ties each twin to her skeleton. Her depth of 1
    // leaves her under the flying hens, which are at 5.
    Skeleton& girl = addActor(layer, {.skeleton = "Girl_02_P6",
                                      .loadScale = 1.35F,
                                      .at = {500, -220},
                                      .z = 1,
                                      .plays = {.once = {"Bird_On_Body_Lips"}}});
    for (const Landing& landing : landings) {
        landHen(layer, girl, landing);
    }
    for (const FlyPast& flyPast : flyPasts) {
        // Both set off at 3.3 seconds, just before the last hen lands at 3.4, reach their `via`
        // points at 4.3 and their ends at 5.3.
        addFlyingHen(layer, flyPast.start).run(delay(3.3F), moveTo(1, flyPast.via), moveTo(1, flyPast.end));
    }
}

void Ryms_P2::Phase_18() {
    Layer& layer = addPhaseLayer();
    placeOn(layer, "rhymes_ph18_background_i-phone.png", fullScreen());
    addActors(layer, band);
}

} // namespace pasture
