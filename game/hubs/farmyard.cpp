// The farmyard's set-up, and the order in which a tap tries things.
#include "game/hubs/farmyard.h"

#include "engine/scene/particles.h"
#include "game/hubs/farmyard_cast.h"

namespace pasture {

using namespace farmyard;

// Builds the farmyard and decides what a tap does. Set-up places the scenery first, then casts the
// characters and vehicles, whose nodes are kept in members that the toys animate later, so all of
// it must be done before a tap is handled. A tap is offered to the ground toys, then to the wind
// toys, and reaches the characters if no wind toy used it up. A character that is hit reacts and
// opens its activity.
void Phase03_Mainview::init() {
    openChapter(3);
    addParticleLayer(90);
    addChapterBar(80);
    setTouchEnabled(true);
    schedule(&Phase03_Mainview::Random_animal_Sound, {.interval = 4});
    audio().playEffect("village ambiance.mp3", Loop::Yes);
    setSprites();
    addCharacters();
    addVehicles();
    centreLayoutBox();
    schedulePromotions();
}

void Phase03_Mainview::addCharacters() {
    const Character donkey = cast(donkeyRole);
    const Character sheep = cast(sheepRole);
    const Character hen = cast(henRole);
    const Character cat = cast(catRole);
    const Character dog = cast(dogRole);
    pig = cast(pigRole);
    const Character cow = cast(cowRole);
    cast(sunRole);
    grandfather = cast(grandfatherRole);
    const Character stairGirl = cast(stairGirlRole);
    scarecrow = cast(scarecrowRole).node;
    const Character rabbit = cast(rabbitRole);
    const Character ostrich = cast(ostrichRole);
    squirrel = cast(squirrelRole);
    mouse = cast(mouseRole).node;
    // The order is kept from crowRoles, because crows_actions pairs each crow with a refuge by
    // index.
    for (const Role& role : crowRoles) {
        crows.push_back(cast(role));
    }
    characters = {hen, sheep, cow, dog, pig, donkey, cat, rabbit, stairGirl, ostrich};
}

void Phase03_Mainview::addVehicles() {
    scooter = cast(scooterRole).node;
    scooter->queue("Foot_Down_Ideal", Loop::Yes);
    scooterTrail = &placeOn(*scooter, "ph3_scooter_particle1.png", attachedAt({260, 61}, 16));

    // The tractor waits at the edge and noses in now and then, to be noticed.
    tractor = cast(tractorRole).node;
    tractor->queue("carrying_hay", Loop::Yes);
    // One round takes 6.3 seconds and ends where it began, since -70 and 70 cancel out.
    // tractorSetsOut stops this loop.
    tractor->run(
        forever(moveBy(1, DesignPoint{-70, 0}), delay(0.3F), moveBy(1, DesignPoint{70, 0}), delay(4)));
    placeOn(*tractor, make<Particles>("SilencerSmoke.plist"),
            {.offset = {-19, 159}, .scale = {0.3F, 0.5F}, .z = 50});
}

void Phase03_Mainview::Random_animal_Sound() {
    constexpr std::array<std::string_view, 4> calls{"Cat.mp3", "dog bow.mp3", "Cow sound.mp3", ""};
    // A pick without a file name leaves that tick silent.
    if (const std::string_view file = dice().pick(calls); !file.empty()) {
        audio().playEffect(file);
    }
}

void Phase03_Mainview::touchBegan(Vec2 point) {
    // Nothing is returned here, so a tap on a ground toy still goes on and may open an activity as
    // well.
    tapGroundToys(point);
    if (!tapWindToys(point)) {
        tapCharacters(point);
    }
}

void Phase03_Mainview::touchEnded(Vec2 point) {
    logDebug("%3.0f,%3.0f", point.x, point.y);
}

void Phase03_Mainview::tapCharacters(Vec2 point) {
    for (const Character& character : characters) {
        if (isArmedAt(*character.node, point)) {
            // This comes before the reaction and the activity, so that it cannot cut off a sound
            // that either of them starts.
            audio().stopAllEffects();
            react(character);
            openActivity(character.role->activity, overHead(*character.node));
            return;
        }
    }
}

} // namespace pasture
