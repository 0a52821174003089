// Phases 15 and 16 of the sing-along: a girl scatters seeds for the hens, and dances among them.
#include "engine/scene/particles.h"
#include "game/rhyme/sing_along.h"
#include "game/rhyme/stagecraft.h"

namespace pasture {

using namespace rhyme;

namespace {

// These skeletons face left as drawn, so the birds that should look right are mirrored.
constexpr Vec2 facingRight = mirrored(axisScale);

// --- Nests and seeds.

constexpr std::string_view feedingGirl = "View15_Girl_02_P6";
constexpr Shadow girlShadow{.file = "view15_girl_shadow.png", .offset = {2, 6}};
// No loop is named, so the list itself brings the hen back to "Ideal".
constexpr Routine henEats{.once = {"Eating_EB2_", "Ideal"}};
// Holds only the pecks. The idle clip comes from addRooster(), which is why a rooster should not
// be added with plain addActor().
constexpr Routine roosterEats{.once = {"Eating2", "Eating2"}};

// Makes one shadow picture fit birds of different size. The default offset suits all but the big
// dancing hen, which asks for {2, 10}.
constexpr Shadow henShadow(float scale, Vec2 offset = {2, 6}) {
    return {.file = "view15_Chiken_shadow.png", .offset = offset, .scale = scale};
}

// A place and a direction for birds that are otherwise alike. Without a scale the bird faces the
// way it is drawn.
struct Spot {
    DesignPoint at;
    Vec2 scale = axisScale;
};
constexpr auto nests = std::to_array<Spot>({{{80, 400}, facingRight}, {{210, 400}}});
// clang-format off
constexpr auto peckers = std::to_array<Spot>({
    {{331, 248}, facingRight}, {{379, 171}, facingRight}, {{909, 259}},
    {{675, 182}}, {{573, 220}}, {{572, 95}},
});
// clang-format on

constexpr Role yardHen{.skeleton = "Hen_Exp",
                       .loadScale = 0.26F,
                       .at = {377, 374},
                       .scale = facingRight,
                       .z = 2,
                       .plays = henEats,
                       .shadow = henShadow(1)};
// The rooster has z 3, one above the hens, the girl and the seeds.
constexpr Role yardRooster{.skeleton = "Rooster",
                           .loadScale = 0.18F,
                           .at = {707, 309},
                           .scale = axisScale,
                           .z = 3,
                           .plays = roosterEats,
                           .shadow = henShadow(1)};
// Has no `plays`, because phase_15_Animation() starts her clips itself and times the seeds to
// them.
constexpr Role sower{.skeleton = feedingGirl,
                     .loadScale = 0.5F,
                     .at = {535, 313},
                     .scale = axisScale,
                     .z = 2,
                     .shadow = girlShadow};

// clang-format off
constexpr auto yardMaize = std::to_array<DesignPoint>({
    {498, 385}, {494, 358}, {600, 293}, {463, 306}, {656, 190}, {419, 285}, {454, 236},
    {493, 212}, {537, 202}, {590, 177}, {634, 156}, {506, 145}, {382, 153}, {349, 136},
});
constexpr auto yardBarley = std::to_array<DesignPoint>({
    {453, 334}, {612, 349}, {480, 275}, {503, 247}, {561, 212}, {613, 244}, {664, 277},
    {400, 262}, {444, 209}, {521, 174}, {460, 168}, {353, 161}, {433, 138}, {400, 205},
});
// clang-format on

void addNest(Node& layer, const Spot& nest) {
    // The nest pictures are centred 27 units above the hen's own point. For the hen at {80, 400}
    // they go to {80, 427}.
    const DesignPoint middle = nest.at + DesignPoint{0, 27};
    addProp(layer, {.file = "view15_nest_back.png", .at = middle, .z = 2});
    // The hen is added between the back and the front of the nest. All three have z 2, so the
    // order of the calls is what seats her inside.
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

// Both phases strew through here, so they share the two pictures and differ only in the places.
// The two lists need not be of the same length.
void strewSeeds(Node& layer, std::span<const DesignPoint> maize, std::span<const DesignPoint> barley) {
    scatter(layer, {.file = "view15_seeds1.png", .z = 2}, maize);
    scatter(layer, {.file = "view15_seeds2.png", .z = 2}, barley);
}

// The small hens peck one after another, 0.1 to 0.2 s apart.
void phase_15_PlayAnimation(Node& layer) {
    // Runs on from hen to hen, so each delay is counted from the one before. The sixth hen starts
    // between 0.6 and 1.2 seconds.
    float wait = 0;
    for (const Spot& spot : peckers) {
        // Added without a clip, so that she does nothing until her turn comes.
        Skeleton& hen = addActor(layer, {.skeleton = "side hen",
                                         .loadScale = 0.18F,
                                         .at = spot.at,
                                         .scale = spot.scale,
                                         .z = 2,
                                         .shadow = henShadow(0.5F)});
        // The draw is multiplied by 0.1 before the division, which keeps the sum in floating
        // point. Dividing two whole numbers first would give 0 for nearly every draw. A draw
        // halfway up the range adds 0.1 + 0.05 = 0.15 seconds.
        wait += static_cast<float>(0.1 + 0.1 * dice().next() / UINT32_MAX);
        // `hen` is a reference, so the capture reaches the skeleton itself and remains good after
        // this turn of the loop is over.
        hen.after(wait, [&hen] { perform(hen, {.once = {"eating"}, .loop = "IDAL"}); });
    }
}

// The girl throws two handfuls.
void phase_15_Animation(Node& layer) {
    Skeleton& girl = addActor(layer, sower);
    // The clip is queued twice, once for each handful. The repeat count of the seeds below has to
    // change along with it.
    const auto phase_15_Character_Animation = [&girl] { girl.queue({"Seed_Lips", "Seed_Lips"}); };
    girl.after(0.2F, phase_15_Character_Animation);
    Particles& seeds = placeOn(layer, make<Particles>("Seed_Particle.plist"),
                               {.at = {439, 470}, .scale = meanScale, .z = 2});
    // Keeps the seeds back until the first throw, when restart() sets them off.
    seeds.stop();
    // The bursts come at 0.7 and 2.2 seconds. The girl starts at 0.2, so the first handful leaves
    // half a second into her clip.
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
// Kept out of seedDancers because that table goes to addActors(), and the rooster needs the extra
// idle clip from addRooster().
constexpr Role danceRooster{.skeleton = "Rooster",
                            .loadScale = 0.3F,
                            .at = {766, 208},
                            .scale = axisScale,
                            .z = 3,
                            .plays = roosterEats,
                            .shadow = henShadow(1.5F)};

// clang-format off
constexpr auto danceMaize = std::to_array<DesignPoint>({
    {372, 433}, {347, 369}, {579, 381}, {599, 318}, {302, 335}, {343, 260}, {214, 171},
    {256, 162}, {622, 161}, {533, 139}, {616, 129}, {566, 108}, {387, 108},
});
// Eight places against thirteen for the maize, as each list is scattered by a call of its own.
constexpr auto danceBarley = std::to_array<DesignPoint>({
    {262, 306}, {339, 222}, {339, 158}, {610, 223}, {512, 210}, {266, 215}, {302, 129},
    {202, 202},
});
// clang-format on

} // namespace

// Nests, birds, girl, seeds and the last prop share one layer, and nearly all have z 2. The order
// of the calls therefore matters when something new is put between them.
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

// Nothing here is timed by hand as in Phase_15: the clips come with the roles, and the dance
// simply loops. Only the rooster needs a call of its own.
void Ryms_P2::Phase_16() {
    SetTouchOffWithDuration(1);
    Layer& layer = addPhaseLayer(2);
    placeOn(layer, "view16_background_i-phone.png", fullScreen());
    addActors(layer, seedDancers);
    addRooster(layer, danceRooster);
    strewSeeds(layer, danceMaize, danceBarley);
}

} // namespace pasture
