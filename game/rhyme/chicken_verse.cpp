// The chickens' verse of the sing-along, phases 14 to 18.
#include "engine/scene/particles.h"
#include "game/rhyme/sing_along.h"
#include "game/rhyme/stagecraft.h"
#include "game/ui/skeleton_sprite.h"

namespace pasture {
namespace {

constexpr Vec2 facingRight = mirrored(axisScale);

// --- The walk to the hen house.

constexpr auto strollers = std::to_array<Role>({
    {.skeleton = "Farmer_Side",
     .loadScale = 0.8F,
     .at = {144, -90},
     .scale = turned,
     .plays = {.loop = "Walk_EB"}},
    {.skeleton = "girl_01", .loadScale = 0.67F, .at = {-51, -90}, .plays = {.loop = "Walk_EB"}},
});
constexpr auto nearWayside = std::to_array<Prop>({
    {.file = "rhymePhase14_BGObject01.png", .at = {6, 129}, .scale = axisScale},
    {.file = "rhymePhase14_BGObject02.png", .at = {71, 253}, .scale = axisScale},
    {.file = "rhymePhase14_BGObject03.png", .at = {1000, 200}, .scale = axisScale},
    {.file = "rhymePhase14_BGObject04.png", .at = {1262, 246}, .scale = axisScale},
    {.file = "rhymePhase14_BGObject05.png", .at = {1380, 292}, .scale = axisScale},
    {.file = "rhymePhase14_BGObject06.png", .at = {1310, 280}, .scale = axisScale},
    {.file = "rhymePhase14_BGObject07.png", .at = {1610, 295}, .scale = axisScale},
});
constexpr auto farWayside = std::to_array<Prop>({
    {.file = "rhymePhase14_BGObject08.png", .at = {338, 345}, .scale = axisScale},
    {.file = "rhymePhase14_BGObject09.png", .at = {389, 431}, .scale = mirrored(axisScale)},
    {.file = "rhymePhase14_BGObject010.png", .at = {585, 450}, .scale = axisScale},
    {.file = "rhymePhase14_BGObject011.png", .at = {791, 410}, .scale = axisScale},
});

Layer& addWalkLayer(Node& root, Vec2 destination) {
    Layer& layer = root.add(make<Layer>());
    layer.run(moveTo(5, destination));
    return layer;
}

void addWayside(Node& layer, std::string_view land, std::span<const Prop> props) {
    placeOn(layer, land, {.at = {1046, 384}, .scale = unscaled});
    addProps(layer, props);
}

// --- Nests and seeds.

constexpr std::string_view feedingGirl = "View15_Girl_02_P6";
constexpr Shadow girlShadow{.file = "view15_girl_shadow.png", .offset = {2, 6}};
constexpr Routine henEats{.once = {"Eating_EB2_", "Ideal"}};
constexpr Routine roosterEats{.once = {"Eating2", "Eating2"}};

constexpr Shadow henShadow(float scale, Vec2 offset = {2, 6}) {
    return {.file = "view15_Chiken_shadow.png", .offset = offset, .scale = scale};
}

struct Spot {
    DesignPoint at;
    Vec2 scale = axisScale;
};
constexpr auto nests = std::to_array<Spot>({{{80, 400}, facingRight}, {{210, 400}}});
constexpr auto peckers = std::to_array<Spot>({{{331, 248}, facingRight},
                                              {{379, 171}, facingRight},
                                              {{909, 259}},
                                              {{675, 182}},
                                              {{573, 220}},
                                              {{572, 95}}});

constexpr Role yardHen{.skeleton = "Hen_Exp",
                       .loadScale = 0.26F,
                       .at = {377, 374},
                       .scale = facingRight,
                       .z = 2,
                       .plays = henEats,
                       .shadow = henShadow(1)};
constexpr Role yardRooster{.skeleton = "Rooster",
                           .loadScale = 0.18F,
                           .at = {707, 309},
                           .scale = axisScale,
                           .z = 3,
                           .plays = roosterEats,
                           .shadow = henShadow(1)};
constexpr Role sower{.skeleton = feedingGirl,
                     .loadScale = 0.5F,
                     .at = {535, 313},
                     .scale = axisScale,
                     .z = 2,
                     .shadow = girlShadow};

constexpr auto yardMaize = std::to_array<DesignPoint>({{498, 385},
                                                       {494, 358},
                                                       {600, 293},
                                                       {463, 306},
                                                       {656, 190},
                                                       {419, 285},
                                                       {454, 236},
                                                       {493, 212},
                                                       {537, 202},
                                                       {590, 177},
                                                       {634, 156},
                                                       {506, 145},
                                                       {382, 153},
                                                       {349, 136}});
constexpr auto yardBarley = std::to_array<DesignPoint>({{453, 334},
                                                        {612, 349},
                                                        {480, 275},
                                                        {503, 247},
                                                        {561, 212},
                                                        {613, 244},
                                                        {664, 277},
                                                        {400, 262},
                                                        {444, 209},
                                                        {521, 174},
                                                        {460, 168},
                                                        {353, 161},
                                                        {433, 138},
                                                        {400, 205}});

void addNest(Node& layer, const Spot& nest) {
    const DesignPoint middle = nest.at + DesignPoint{0, 27};
    addProp(layer, {.file = "view15_nest_back.png", .at = middle, .z = 2});
    addActor(layer, {.skeleton = "Hen_Exp",
                     .loadScale = 0.26F,
                     .at = nest.at,
                     .scale = nest.scale,
                     .z = 2,
                     .plays = {.loop = "Ideal"}});
    addProp(layer, {.file = "view15_nest_front.png", .at = middle, .z = 2});
}

// The rooster breathes on the track below his pecking.
void addRooster(Node& layer, const Role& role) {
    addActor(layer, role).queue("Ideal", Loop::No, 0, 0);
}

void strewSeeds(Node& layer, std::span<const DesignPoint> maize, std::span<const DesignPoint> barley) {
    scatter(layer, {.file = "view15_seeds1.png", .z = 2}, maize);
    scatter(layer, {.file = "view15_seeds2.png", .z = 2}, barley);
}

// The small hens peck one after another, 0.1 to 0.2 s apart.
void phase_15_PlayAnimation(Node& layer) {
    float wait = 0;
    for (const Spot& spot : peckers) {
        Skeleton& hen = addActor(layer, {.skeleton = "side hen",
                                         .loadScale = 0.18F,
                                         .at = spot.at,
                                         .scale = spot.scale,
                                         .z = 2,
                                         .shadow = henShadow(0.5F)});
        wait += static_cast<float>(0.1 + 0.1 * dice().next() / UINT32_MAX);
        hen.after(wait, [&hen] { perform(hen, {.once = {"eating"}, .loop = "IDAL"}); });
    }
}

// The girl throws two handfuls.
void phase_15_Animation(Node& layer) {
    Skeleton& girl = addActor(layer, sower);
    girl.after(0.2F, [&girl] { girl.queue({"Seed_Lips", "Seed_Lips"}); });
    Particles& seeds = placeOn(layer, make<Particles>("Seed_Particle.plist"),
                               {.at = {439, 470}, .scale = meanScale, .z = 2});
    seeds.stop();
    seeds.run(delay(0.7F), repeat(2, call(&seeds, &Particles::restart), delay(1.5F)));
}

// --- The seed dance.

constexpr auto seedDancers = std::to_array<Role>({
    {.skeleton = "Hen_Exp",
     .loadScale = 0.5F,
     .at = {215, 371},
     .scale = facingRight,
     .z = 2,
     .plays = henEats,
     .shadow = henShadow(1.5F, {2, 10})},
    {.skeleton = "side hen",
     .loadScale = 0.3F,
     .at = {597, 403},
     .scale = axisScale,
     .z = 2,
     .plays = {.once = {"IDAL"}},
     .shadow = henShadow(1)},
    {.skeleton = "side hen",
     .loadScale = 0.3F,
     .at = {160, 250},
     .scale = facingRight,
     .z = 2,
     .plays = {.once = {"eating"}},
     .shadow = henShadow(1)},
    {.skeleton = feedingGirl,
     .loadScale = 0.7F,
     .at = {443, 153},
     .scale = axisScale,
     .z = 2,
     .plays = {.loop = "Seed_Dance"},
     .shadow = girlShadow},
});
constexpr Role danceRooster{.skeleton = "Rooster",
                            .loadScale = 0.3F,
                            .at = {766, 208},
                            .scale = axisScale,
                            .z = 3,
                            .plays = roosterEats,
                            .shadow = henShadow(1.5F)};

constexpr auto danceMaize = std::to_array<DesignPoint>({{372, 433},
                                                        {347, 369},
                                                        {579, 381},
                                                        {599, 318},
                                                        {302, 335},
                                                        {343, 260},
                                                        {214, 171},
                                                        {256, 162},
                                                        {622, 161},
                                                        {533, 139},
                                                        {616, 129},
                                                        {566, 108},
                                                        {387, 108}});
constexpr auto danceBarley = std::to_array<DesignPoint>(
    {{262, 306}, {339, 222}, {339, 158}, {610, 223}, {512, 210}, {266, 215}, {302, 129}, {202, 202}});

// --- Hens land on the girl.

constexpr std::string_view smallHen = "rhymes_ph17_hen_small.png";

// A hen that lands is swapped for a twin who rides on one of the girl's bones.
struct Landing {
    DesignPoint start;
    float after = 0;
    DesignPoint target;
    std::string_view bone;
    Vec2 offset;
};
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
    hen.setFlipX(start.x > layoutCentre.x);
    return hen;
}

void landHen(Node& layer, Skeleton& girl, const Landing& landing) {
    constexpr float flight = 0.6F;
    Sprite& flying = addFlyingHen(layer, landing.start);
    flying.run(delay(landing.after), moveTo(flight, landing.target), scaleTo(0, 0.0F));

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
    addActors(addWalkLayer(root, DesignPoint{400, 0} + towardsRightEdge), strollers);
}

void Ryms_P2::Phase_15() {
    showBirds(false);
    Layer& layer = addPhaseLayer(2);
    placeOn(layer, "view15_background_i-phone.png", fullScreen());
    for (const Spot& nest : nests) {
        addNest(layer, nest);
    }
    addActor(layer, yardHen);
    addRooster(layer, yardRooster);
    phase_15_Animation(layer);
    phase_15_PlayAnimation(layer);
    strewSeeds(layer, yardMaize, yardBarley);
    addProp(layer, {.file = "view15_chhat.png", .at = {75, 547}, .z = 2});
}

void Ryms_P2::Phase_16() {
    SetTouchOffWithDuration(1);
    Layer& layer = addPhaseLayer(2);
    placeOn(layer, "view16_background_i-phone.png", fullScreen());
    addActors(layer, seedDancers);
    addRooster(layer, danceRooster);
    strewSeeds(layer, danceMaize, danceBarley);
}

void Ryms_P2::Phase_17() {
    showBirds(true);
    Layer& layer = addPhaseLayer();
    addLandscape(layer, "rhymes_ph17_bg-iphone02.png", "rhymes_ph17_bg-iphone01.png");
    Skeleton& girl = addActor(layer, {.skeleton = "Girl_02_P6",
                                      .loadScale = 1.35F,
                                      .at = {500, -220},
                                      .z = 1,
                                      .plays = {.once = {"Bird_On_Body_Lips"}}});
    for (const Landing& landing : landings) {
        landHen(layer, girl, landing);
    }
    for (const FlyPast& flyPast : flyPasts) {
        addFlyingHen(layer, flyPast.start).run(delay(3.3F), moveTo(1, flyPast.via), moveTo(1, flyPast.end));
    }
}

void Ryms_P2::Phase_18() {
    Layer& layer = addPhaseLayer();
    placeOn(layer, "rhymes_ph18_background_i-phone.png", fullScreen());
    addActors(layer, band);
}

} // namespace pasture
