// The barn's rooms, toys and animals.
#include "game/hubs/barn.h"

#include "game/hubs/barn_cast.h"
#include "game/hubs/feed_machines.h"
#include "game/ui/motions.h"

namespace pasture {

using namespace barn;

// Builds the barn room layer by layer, then offers each tap to the clock, the fire, the feed
// machines and the characters in that order, stopping at the first that takes it. The feed
// machines must exist before addCharacters, which hands them the donkey and the horse. The
// shearing sheep is cast early, among the walls, and joins the tappable characters only later. The
// clock and the fire keep no flags of their own: the scale of the closed door and the visibility
// of the flame tell their state.
void Phase2_LevelScreen::init() {
    sendScreenView("Phase2_LevelScreen");
    openChapter(2);
    addChapterBar(50);
    addParticleLayer(50);
    SetTouchOffWithDuration(1);
    audio().playMusic("LEVEL  SCREEN MUSIC.mp3");
    centreLayoutBox();

    buildWalls();
    addFire();
    feedMachines = &add(make<FeedMachines>(), 1);
    addClock();
    addCharacters();
    schedulePromotions();
}

Sprite& Phase2_LevelScreen::furnish(std::string_view file, DesignPoint at, int z, Vec2 anchor) {
    return place(file, {.at = at, .scale = meanScale, .z = z, .anchor = anchor});
}

void Phase2_LevelScreen::buildWalls() {
    place("ph2_lvl_bg-ipad-top-window-L.png", {.at = {135, 672}, .scale = unscaled});
    place("ph2_lvl_bg-ipad-top-window-R.png", {.at = {868, 717}, .scale = unscaled});
    place("ph2_lvl_bg-ipad-down-window.png", {.at = {568, 423}, .scale = unscaled});
    place("ph2_lvl_bg-iphone-down-R.png", fullScreen());
    furnish("ph2_lvl_bottom_pipe.png", {554, 390});
    furnish("ph2_lvl_bottom_pipe-up.png", {554, 390}, 2);
    // This sheep stands in its stall, between two layers of wall.
    shearingSheep = cast(shearingSheepRole);
    place("ph2_lvl_bg-iphone-down-L.png", fullScreen());
    place("ph2_lvl_bg-iphone-top.png", fullScreen(1));
}

void Phase2_LevelScreen::addFire() {
    fireStick = &furnish("phase2_level_fire-stick.png", {366, 578});
    fireFlame = &furnish("ph2_lvl_fire01.png", {373, 622});
    fireFlame->setVisible(false);
    // The flame flickers from the start, though hidden, so tapFire has only to show it.
    fireFlame->run(
        forever(animate({"ph2_lvl_fire02.png", "ph2_lvl_fire03.png", "ph2_lvl_fire01.png"}, 0.2F)));
}

void Phase2_LevelScreen::addClock() {
    constexpr DesignPoint onTheWall{1001, 697};
    furnish("ph2_level_lolak.png", {995, 668}, 1, Anchor::Top).run(sway(0.6F, -15));
    Sprite& clock = furnish("ph2_level_clock.png", onTheWall);
    placeOn(clock, "ph2_level_kanto01.png", attachedAt({28, 21}, 1));
    Sprite& secondHand = placeOn(clock, "ph2_level_kanto02.png", attachedAt({28, 18}, 1));
    secondHand.setAnchor({0.5F, 0.15F});
    secondHand.run(spinForever(15));
    clockDoorClosed = &furnish("ph2_level_clock-close.png", onTheWall);
    clockDoorOpen = &furnish("ph2_level_clock-open.png", onTheWall);
    // The open door rests at scale 0 instead of being hidden, so that tapClock can make it grow
    // into view with a scale action.
    clockDoorOpen->setScale(0);
}

void Phase2_LevelScreen::addOddments() {
    furnish("ph2_lvl_obj01.png", {68, 105});
    furnish("ph2_lvl_obj02.png", {923, 323}, 0);
    furnish("ph2_lvl_obj03.png", {894, 105}, 2);
    furnish("ph2_lvl_obj04.png", {929, 502}, 0, {0.5F, 0.95F}).run(sway(0.45F, -11));
}

void Phase2_LevelScreen::addCharacters() {
    for (const Role* role : {&kittyRole, &oldManRole, &roosterRole, &dogRole, &henRole}) {
        characters.push_back(cast(*role));
    }
    // Casting order and tap order differ here: the tractor is cast before the feeding sheep but is
    // tried last. The characters are therefore held in locals until the list can be filled in tap
    // order.
    const Character donkey = cast(donkeyRole);
    const Character horse = cast(horseRole);
    const Character blueTractor = cast(tractorRole);
    const Character feedingSheep = cast(feedingSheepRole);
    addOddments();
    const Character pig = cast(pigRole);
    const Character cow = cast(cowRole);
    characters.insert(characters.end(), {donkey, horse, feedingSheep, pig, cow, shearingSheep, blueTractor});
    feedMachines->serve(donkey, horse);
}

void Phase2_LevelScreen::touchBegan(Vec2 point) {
    logDebug("clock %f", clockDoorClosed->scale().x);
    if (!tapClock(point) && !tapFire(point) && !feedMachines->tap(point)) {
        tapCharacters(point);
    }
}

void Phase2_LevelScreen::touchEnded(Vec2 point) {
    logDebug("ccp(%2.0f,%2.0f)", point.x, point.y);
}

bool Phase2_LevelScreen::tapClock(Vec2 point) {
    // Only a closed door at exactly its full scale takes a tap. It is at 0 while the clock is open
    // and somewhere between while it grows back, so a second tap cannot schedule a second reset;
    // it falls through to whatever else lies under the finger. The clock answers again about 2.3
    // seconds after the tap: 2 until the reset and 0.3 to grow.
    if (clockDoorClosed->scale() != meanScale || !clockDoorClosed->box().holds(point)) {
        return false;
    }
    audio().playEffect("clock alarm.mp3");
    clockDoorClosed->setScale(0);
    clockDoorOpen->run(scaleTo(0.5F, meanScale));
    // Counted from the tap, so the door, which takes 0.5 seconds to open, stands open for about
    // 1.5.
    scheduleOnce(&Phase2_LevelScreen::Clock_reset, 2);
    return true;
}

void Phase2_LevelScreen::Clock_reset() {
    clockDoorClosed->run(scaleTo(0.3F, meanScale));
    clockDoorOpen->run(scaleTo(0.3F, 0));
}

bool Phase2_LevelScreen::tapFire(Vec2 point) {
    // Once lit, the fire takes no more taps, and they go on to the feed machines and the
    // characters.
    if (fireFlame->isVisible() || !fireStick->box().holds(point)) {
        return false;
    }
    audio().playEffect("Fire.mp3");
    fireFlame->setVisible(true);
    return true;
}

void Phase2_LevelScreen::tapCharacters(Vec2 point) {
    for (const Character& character : characters) {
        // The first armed character under the finger wins, and the return below keeps one tap from
        // starting two reactions or opening two activities.
        if (!isArmedAt(*character.node, point)) {
            continue;
        }
        react(character);
        // The role is compared by address. That works because oldManRole is an inline constexpr
        // variable, one object for the whole program; a copy of the role would not match.
        if (character.role == &oldManRole) {
            audio().playEffect("rocking chair.mp3");
        } else {
            openActivity(character.role->activity, overHead(*character.node));
        }
        return;
    }
}

} // namespace pasture
