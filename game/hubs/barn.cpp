// The barn's rooms, toys and animals.
#include "game/hubs/barn.h"

#include "game/hubs/feed_machines.h"
#include "game/ui/habits.h"
#include "game/ui/motions.h"

namespace pasture {
namespace {

constexpr Role kittyRole{.skeleton = "Character_2",
                         .loadScale = 0.18F,
                         .placement = {.at = {85, 538}, .scale = mirrored(axisScale), .z = 1},
                         .habits = habits::kitty,
                         .idleStart = 0,
                         .reaction = "Pillow_Fight",
                         .activity = 8};
constexpr Role oldManRole{
    .skeleton = "Old_Man",
    .placement = {.at = {260, 484}, .z = 1},
    .habits = IdleHabits{"Ideal", "Ideal_EB", {"Ideal_EB", "Ideal_EB", "Ideal", "Ideal_EB"}, 0.9F},
    .reaction = "Tap",
    .reactionSeconds = 7};
constexpr Role roosterRole{.skeleton = "Rooster",
                           .loadScale = 0.13F,
                           .placement = {.at = {547, 508}, .z = 1},
                           .habits =
                               IdleHabits{"idle",
                                          "idle_eb",
                                          {"idle_stand_looking_left_up", "idle_stand_looking_left_down",
                                           "idle_stand_looking_right_down", "idle_stand_looking_right_up"}},
                           .reaction = "happy tap",
                           .reactionSeconds = 1,
                           .activity = 13};
constexpr Role dogRole{.skeleton = "dog",
                       .loadScale = 0.22F,
                       .placement = {.at = {863, 489}, .z = 1},
                       .shadow = {"ph2_lvl_dog_shadow.png", {3, 4}},
                       .habits = habits::dog,
                       .reaction = "happy_animation_EB",
                       .reactionSeconds = 2.5F,
                       .activity = 18};
constexpr Role henRole{.skeleton = "Hen",
                       .loadScale = 0.14F,
                       .placement = {.at = {646, 326}, .z = 1},
                       .habits = habits::hen,
                       .reaction = "Laugh",
                       .reactionSeconds = 2.5F,
                       .activity = 14};
constexpr Role donkeyRole{.skeleton = "Donkey",
                          .loadScale = 0.09F,
                          .placement = {.at = {713, 166}, .z = 2},
                          .shadow = {"ph2_lvl_donkey_shadow.png", {3, 4}},
                          .habits = habits::donkey,
                          .reaction = "idle_stand_foot_tab",
                          .reactionSeconds = 2,
                          .activity = 15};
constexpr Role horseRole{.skeleton = "horse",
                         .loadScale = 0.11F,
                         .placement = {.at = {368, 136}, .z = 2},
                         .shadow = {"ph2_lvl_hourse_shadow.png", {3, 4}},
                         .habits = IdleHabits{"idle_stand",
                                              "idle_stand_iblink",
                                              {"idle_stand_looking_left_up", "idle_stand_looking_left_down",
                                               "idle_stand_looking_right", "idle_stand_looking_right_down"},
                                              0.85F},
                         .reaction = "sad_stand_looking_right_down",
                         .activity = 12};
constexpr Role tractorRole{.skeleton = "blue tractor",
                           .loadScale = 0.12F,
                           .placement = {.at = {41, 202}, .z = 1},
                           .shadow = {"ph2_lvl_tractor_shadow.png", {4, 29}},
                           .habits =
                               IdleHabits{"ideal", "ideal", {"ideal", "ideal", "ideal", "ideal"}, 0.75F},
                           .reaction = "carrying_hay",
                           .activity = 9};
constexpr Role feedingSheepRole{.skeleton = "Sheep",
                                .loadScale = 0.3F,
                                .placement = {.at = {823, 71}, .z = 2},
                                .shadow = {"ph2_lvl_sheep_shadow.png", {-20, 5}},
                                .habits = habits::sheep,
                                .reaction = "2 legs lift with blinks",
                                .activity = 16};
constexpr Role pigRole{.skeleton = "pig",
                       .loadScale = 0.15F,
                       .placement = {.at = {237, 91}, .z = 2},
                       .shadow = {"ph2_lvl_pig_shadow.png", {3, 4}},
                       .habits = habits::pig,
                       .reaction = "jump_happy_EB",
                       .activity = 11};
constexpr Role cowRole{.skeleton = "foodCow",
                       .loadScale = 0.11F,
                       .placement = {.at = {846, 282}},
                       .shadow = {"ph2_lvl_cow_sadow.png", {3, 4}},
                       .habits = habits::cow,
                       .reaction = "Ideal_tail_up _EB",
                       .activity = 17};
constexpr Role shearingSheepRole{.skeleton = "Sheep",
                                 .loadScale = 0.25F,
                                 .placement = {.at = {192, 276}, .scale = mirrored(axisScale)},
                                 .shadow = {"ph2_lvl_sheep_shadow.png", {-5, 0}},
                                 .habits = habits::sheep,
                                 .idleStart = 0,
                                 .reaction = "2 legs lift with blinks",
                                 .activity = 10};

} // namespace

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
    if (clockDoorClosed->scale() != meanScale || !clockDoorClosed->box().holds(point)) {
        return false;
    }
    audio().playEffect("clock alarm.mp3");
    clockDoorClosed->setScale(0);
    clockDoorOpen->run(scaleTo(0.5F, meanScale));
    scheduleOnce(&Phase2_LevelScreen::Clock_reset, 2);
    return true;
}

void Phase2_LevelScreen::Clock_reset() {
    clockDoorClosed->run(scaleTo(0.3F, meanScale));
    clockDoorOpen->run(scaleTo(0.3F, 0));
}

bool Phase2_LevelScreen::tapFire(Vec2 point) {
    if (fireFlame->isVisible() || !fireStick->box().holds(point)) {
        return false;
    }
    audio().playEffect("Fire.mp3");
    fireFlame->setVisible(true);
    return true;
}

void Phase2_LevelScreen::tapCharacters(Vec2 point) {
    for (const Character& character : characters) {
        if (!isArmedAt(*character.node, point)) {
            continue;
        }
        react(character);
        if (character.role == &oldManRole) {
            audio().playEffect("rocking chair.mp3");
        } else {
            openActivity(character.role->activity, overHead(*character.node));
        }
        return;
    }
}

} // namespace pasture
