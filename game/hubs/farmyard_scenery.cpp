// The farmyard's landscape: pond, windmills, orchard and buildings.
#include "engine/scene/particles.h"
#include "game/hubs/farmyard.h"
#include "game/ui/motions.h"
#include "game/ui/sky.h"

namespace pasture {
namespace {

// Puts the landscape's pictures on the screen and keeps pointers to the ones that move or appear
// later. setSprites runs the whole job and calls the other methods in turn. Depth comes from z:
// many objects are split into a back and a front, and the cast's own z values fit between them, so
// a z changed here may have to change in the roles too. Pictures that belong to a later moment,
// such as the hay bale and the accident, are made now and hidden until a toy shows them.
struct WindWheelPlaces {
    DesignPoint tower;
    DesignPoint blades;
    DesignPoint stand;
    DesignPoint rearBlades;
};

// One row is one wheel. The rear blades sit a little left of the front ones and lower: in the
// first row 12 to the left and 41 down.
constexpr std::array<WindWheelPlaces, 3> windWheelPlaces{{
    {.tower = {962, 637}, .blades = {954, 683}, .stand = {950, 628}, .rearBlades = {942, 642}},
    {.tower = {884, 633}, .blades = {875, 678}, .stand = {872, 628}, .rearBlades = {861, 642}},
    {.tower = {817, 621}, .blades = {809, 662}, .stand = {804, 616}, .rearBlades = {797, 631}},
}};

// clang-format off
constexpr std::array<DesignPoint, 9> leftApples{{
    {108, 313}, {143, 309}, {73, 294}, {118, 269}, {168, 282},
    {70, 243}, {114, 227}, {163, 227}, {161, 231},
}};
constexpr std::array<DesignPoint, 9> rightApples{{
    {822, 322}, {869, 318}, {802, 294}, {838, 279}, {890, 282},
    {913, 306}, {812, 249}, {851, 228}, {881, 244},
}};
// clang-format on

} // namespace

void Phase03_Mainview::setSprites() {
    place("Phase03M_iphone508.png", fullScreen(1));
    place(make<Particles>("SkyParticle.plist"), {.at = {512, 750}, .z = 1});
    place("Phase03M_iphone502.png", fullScreen(4));
    place("Phase03M_iphone501.png", fullScreen(5));

    // The anchor close to the bottom makes the shower rock about its foot when showerRuns rotates
    // it.
    shower = &place("ph3_lvl_Shower.png", {.at = {295, 356}, .z = 10, .anchor = {0.5F, 0.05F}});
    showerParticles = &place(make<Particles>("shower_particlessmall.plist"),
                             {.at = {301, 416}, .scale = axisScale * 0.05F, .z = 50});
    // The water is held back until showerRuns restarts it.
    showerParticles->stop();
    clouds = addToyClouds(*this, 2, 0.7F);
    addPond();
    addWindmills();

    hayBale = &place("ph3_lvl_tractor_grass.png",
                     {.at = {422, 298}, .scale = axisScale * 1.03F, .z = 4, .rotation = -20});
    // Tractor_Out shows the bale when the hay is dropped, and Tractor_reset hides it again.
    hayBale->setVisible(false);
    place("Phase03M_grass.png", {.at = {615, 189}, .z = 29});
    // Anchored at the bottom, the tuft bends from its root when tapWindToys rotates it.
    grassTuft = &place("Phase03M_grass-obj.png", {.at = {607, 184}, .z = 30, .anchor = Anchor::Bottom});
    addOrchard();
    addBuildings();
    accident = &place("ph3_accident1.png", {.at = {560, 364}, .z = 20});
    // Scooter_action shows it at the moment of the crash.
    accident->setVisible(false);
}

// The water is in slices from far to near, so that the submarine can dive behind them.
void Phase03_Mainview::addPond() {
    // The slices are children of this node, so their z values from 1 to 5 count among themselves,
    // while the pond as a whole lies at 2, behind the full-screen pictures at 4 and 5.
    Node& pond = add(make<Node>(), 2);
    placeOn(pond, "Phase03M_iphone507.png", {.at = {417, 507}, .z = 1});
    placeOn(pond, "Phase03M_iphone506.png", {.at = {417, 507}, .z = 2});
    placeOn(pond, "Phase03M_iphone505.png", {.at = {417, 487}, .z = 3});
    placeOn(pond, "Phase03M_iphone504.png", {.at = {417, 467}, .z = 4});
    placeOn(pond, "Phase03M_iphone503.png", {.at = {417, 447}, .z = 5});
    // The place and z are those in which the third dive ends, so that after three dives the
    // submarine is back where it started.
    submarine = &placeOn(pond, "Phase03M_sub-marine.png", {.at = {295, 565}, .z = 3});
}

void Phase03_Mainview::addWindmills() {
    for (const WindWheelPlaces& places : windWheelPlaces) {
        // This reference holds for this round alone, since the next emplace_back may move the
        // vector's elements. The sprites themselves do not move, so the pointers stored in the
        // wheel stay good.
        WindWheel& wheel = windWheels.emplace_back();
        place("Phase03M_pavan-chakkipart02.png", {.at = places.tower, .z = 9});
        wheel.blades =
            &place("Phase03M_pavan-chakkipart01.png", {.at = places.blades, .scale = meanScale, .z = 9});
        place("Phase03M_pavan-chakkipart04.png", {.at = places.stand, .scale = {fx, fy * 0.9F}, .z = 8});
        wheel.rearBlades = &place("Phase03M_pavan-chakkipart03.png",
                                  {.at = places.rearBlades, .scale = meanScale * 0.8F, .z = 8});
        // Must follow both assignments, because it dereferences the front and the rear blades.
        swayInTheWind(wheel);
    }
    place("Phase03M_pavan-chakkipart.png", {.at = {179, 600}, .z = 4});
    windmillWings = &place("Phase03M_pavan-chakkipart_wings.png", {.at = {180, 662}, .z = 4});
    // The wings are never without an action, which is why tapWindToys asks whether they are armed
    // and not whether they are at rest.
    windmillWings->run(spinForever(20));
}

void Phase03_Mainview::addOrchard() {
    place("Phase01M_L_tree.png", {.at = {124, 228}, .z = 29});
    place("Phase01M_L_tree-sadow.png", {.at = {143, 235}, .z = 28});
    place("Phase01M_Rtree.png", {.at = {856, 239}, .z = 50});
    place("Phase01M_Rsadow.png", {.at = {871, 246}, .z = 49});
    for (const DesignPoint apple : leftApples) {
        place("Phase01M_L_apple.png", {.at = apple, .scale = meanScale, .z = 50});
    }
    // The right tree has the same z of 50 as its apples, so they are added after it to be drawn on
    // top.
    for (const DesignPoint apple : rightApples) {
        place("Phase01M_Rapple.png", {.at = apple, .scale = meanScale, .z = 50});
    }
    place("Phase01M_Rbasket.png", {.at = {826, 141}, .z = 50});
}

// Each has a back and a front, with room in z for whoever lives there.
void Phase03_Mainview::addBuildings() {
    constexpr DesignPoint garage{22, 378};
    // The front is placed twice, at 25 and 26, so that a copy also covers what stands at 25, such
    // as the scooter, where they overlap.
    for (const int z : {25, 26}) {
        place("Phase03M_garage-F.png", {.at = garage, .z = z});
    }
    for (const int z : {20, 7}) {
        place("Phase03M_garage-B.png", {.at = garage, .z = z});
    }
    addChimneySmoke();

    constexpr DesignPoint nest{903, 366};
    place("Phase03M_nest-B.png", {.at = nest, .z = 16});
    place("Phase03M_nest-F.png", {.at = nest, .z = 18});
    // Both holes use the same depths, since mouseHides moves the mouse from one to the other
    // without changing its z of 17.
    for (const DesignPoint mouseHole : {DesignPoint{59, 118}, {345, 463}}) {
        place("Phase03M_home-B.png", {.at = mouseHole, .z = 16});
        place("Phase03M_home-F.png", {.at = mouseHole, .z = 19});
    }
}

void Phase03_Mainview::addChimneySmoke() {
    Particles& smoke =
        place(make<Particles>("smoke.plist"), {.at = {493, 605}, .scale = axisScale * 0.5F, .z = 50});
    // This is a reference, so the changes below act on the emitter itself and replace what the
    // file set.
    ParticleDefinition& puffs = smoke.definition();
    puffs.count = 150;
    puffs.gravity = {0, -20};
    puffs.startSize.value = 10;
    puffs.endSize.value = 45;
    puffs.startColor.value.a = 0.8F;
    puffs.endColor = {.value = {1, 1, 1, 0.8F}, .variance = {0, 0, 0, 0.8F}};
    // The emitter stays stopped and hidden for 0.4 seconds and then starts afresh, so that no puff
    // made with the file's own settings is seen.
    smoke.stop();
    smoke.setVisible(false);
    // The callback runs after this method has returned. It refers to the emitter that was placed
    // on the screen, not to anything local.
    const auto afterONe = [&smoke] {
        smoke.restart();
        smoke.setVisible(true);
    };
    after(0.4F, afterONe);
}

} // namespace pasture
