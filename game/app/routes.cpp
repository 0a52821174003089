// The route table: the one file that names every scene.
#include "game/app/routes.h"

#include "engine/scene/director.h"
#include "game/activities/apples/apple_picking.h"
#include "game/activities/camp/camp_fire.h"
#include "game/activities/camp/tent.h"
#include "game/activities/cleaning/tractor_cleaning.h"
#include "game/activities/eggs/egg_catching.h"
#include "game/activities/feeding/feeding.h"
#include "game/activities/field/field_work.h"
#include "game/activities/fishing/fishing.h"
#include "game/activities/race/cycle_race.h"
#include "game/activities/ride/ride.h"
#include "game/activities/shearing/sheep_shearing.h"
#include "game/app/globals.h"
#include "game/bath/baths.h"
#include "game/doctor/animals.h"
#include "game/hubs/barn.h"
#include "game/hubs/farm_map.h"
#include "game/hubs/farmyard.h"
#include "game/rhyme/sing_along.h"
#include "game/ui/round_fade.h"
#include "game/ui/splash_screen.h"
#include "game/ui/title_screen.h"

namespace pasture::routes {
namespace {

using Builder = SceneRef (*)();

// A scene, and the global that tells it which animal to show.
struct Variant {
    Builder build = nullptr;
    int* selector = nullptr;
    int animal = 0;
};

struct ActivityRoute {
    Variant first;
    Variant second;
    // Notes which of the two is running.
    int* record = nullptr;
};

constexpr std::array<Builder, hubCount> hubs{&Phase01_Mainview::scene, &Phase2_LevelScreen::scene,
                                             &Phase03_Mainview::scene};
constexpr Builder titleScene = &HelloWorld::scene;

constexpr Builder rhymeScene = &Ryms_P2::scene;

// Replace each nullptr by the class's ::scene as it is built.
constexpr Builder horseriding = &phase1_horseriding::scene;

constexpr Builder feeding = &FoodView_All::scene;

constexpr Builder fire = &Phase01_View01_Fire::scene;

constexpr Builder tent = &Phase1_TentVIew::scene;

constexpr Builder race = &Phase1_V6_Cycle_Race::scene;

constexpr Builder field = &Phase1_V2_TractorView::scene;

constexpr Builder fishing = &phase1_view4Fish::scene;

constexpr Builder cleaning = &phase2_tractorcleaning::scene;

constexpr Builder shearing = &phase2_shiphaircutting::scene;

constexpr Builder eggs = &phase2_roostereggview::scene;

constexpr Builder apples = &Phase3_girlApplecollect::scene;

constexpr Builder sheepDoctor = &Sheep_Injerd_View::scene;
constexpr Builder injuredPig = &Pig_Injerd_view::scene;
constexpr Builder roosterDoctor = &Rooster_injerd_view::scene;
constexpr Builder donkeyDoctor = &Donky_Injerd_View::scene;
constexpr Builder henDoctor = &Hen_Injerd_View::scene;
constexpr Builder cowDoctor = &Cow_Care_view::scene;
constexpr Builder pigCare = &Pig_Care_View::scene;
constexpr Builder catDoctor = &Cat_Care_View::scene;
constexpr Builder rabbitDoctor = &rabbit_Injerd_View::scene;
constexpr Builder ostrichDoctor = &ostrich_Injerd_View::scene;

constexpr Builder catBath = &Phase2_CatBathView::scene;
constexpr Builder henBath = &phase2_HenBathview::scene;
constexpr Builder cowBath = &phase3_cowbathview::scene;
constexpr Builder puppyBath = &Phase3_BathView::scene;
constexpr Builder pigBath = &Phase3_PigBathView::scene;
constexpr Builder donkeyBath = &Phase3_DonkeyBathView::scene;

constexpr Variant feed(int view) {
    return {feeding, &FoodViewNumber, view};
}

constexpr std::array<ActivityRoute, activityCount> activities{{
    /*  1 */ {{horseriding}},
    /*  2 */ {{sheepDoctor}},
    /*  3 */ {{race}},
    /*  4 */ {{field}},
    /*  5 */ {{fishing}},
    /*  6 */ {{fire}},
    /*  7 */ {{tent}},
    /*  8 */ {{catBath, &WhichCharacter, 1}},
    /*  9 */ {{cleaning}},
    /* 10 */ {{shearing}},
    /* 11 */ {{injuredPig}},
    /* 12 */ {{henBath, &bathviewCharacter, 2}},
    /* 13 */ {{roosterDoctor}, {eggs}, &runTemp13},
    /* 14 */ {{henBath, &bathviewCharacter, 1}},
    /* 15 */ {{donkeyDoctor}},
    /* 16 */ {feed(3)},
    /* 17 */ {feed(1)},
    /* 18 */ {feed(2), {catBath, &WhichCharacter, 2}, &runTemp18},
    /* 19 */ {{henDoctor}},
    /* 20 */ {feed(8), {cowBath, &bathview2character, 2}, &runTemp20},
    /* 21 */ {{cowDoctor}, {cowBath, &bathview2character, 1}, &runTemp21},
    /* 22 */ {{puppyBath}, feed(4), &runTemp22},
    /* 23 */ {{pigCare}, {pigBath}, &runTemp23},
    /* 24 */ {{donkeyBath}, feed(7), &runTemp24},
    /* 25 */ {{catDoctor}, feed(5), &runTemp25},
    /* 26 */ {{rabbitDoctor}, feed(6), &runTemp26},
    /* 27 */ {{apples}},
    /* 28 */ {{ostrichDoctor}},
}};

constexpr std::array<int, hubCount> lastOfChapter{7, 18, 28};

int chapterOf(int activityNumber) {
    int chapter = 1;
    while (activityNumber > lastOfChapter[chapter - 1]) {
        ++chapter;
    }
    return chapter;
}

const Variant& chooseVariant(const ActivityRoute& route, Alternative wanted) {
    if (route.record == nullptr) {
        return route.first;
    }
    const bool first = wanted == Alternative::Random ? dice().next() % 2 == 1 : wanted == Alternative::First;
    *route.record = first ? 2 : 1;
    return first ? route.first : route.second;
}

SceneRef built(Builder builder) {
    if (builder == nullptr) {
        logWarning("That scene is not built yet");
        return nullptr;
    }
    return builder();
}

SceneRef buildActivity(int number, Alternative wanted) {
    const Variant& variant = chooseVariant(activities[number - 1], wanted);
    if (variant.selector != nullptr) {
        *variant.selector = variant.animal;
    }
    RunningPhase = number;
    Running_Level = chapterOf(number);
    // A popup can open while its scene is on the way out; its flag must not reach the next one.
    clearPopupFlags();
    return built(variant.build);
}

bool exists(Destination destination) {
    switch (destination.kind) {
    case Destination::Kind::Hub:
        return destination.number >= 1 && destination.number <= hubCount;
    case Destination::Kind::Activity:
        return destination.number >= 1 && destination.number <= activityCount &&
               (destination.alternative != Alternative::Second || hasTwoScenes(destination.number));
    default:
        return true;
    }
}

SceneRef build(Destination destination) {
    switch (destination.kind) {
    case Destination::Kind::Splash:
        return SplashScreen::scene();
    case Destination::Kind::Title:
        return built(titleScene);
    case Destination::Kind::Hub:
        return built(hubs[destination.number - 1]);
    case Destination::Kind::Activity:
        return buildActivity(destination.number, destination.alternative);
    case Destination::Kind::Rhyme:
        break;
    }
    return built(rhymeScene);
}

bool mayLeaveFor(Destination destination) {
    return exists(destination) && !director().isChangingScene();
}

} // namespace

bool hasTwoScenes(int activityNumber) {
    return activityNumber >= 1 && activityNumber <= activityCount &&
           activities[activityNumber - 1].record != nullptr;
}

void fadeTo(Destination destination) {
    if (const SceneRef scene = mayLeaveFor(destination) ? build(destination) : nullptr) {
        director().replaceScene(CCTransitionRoundFade::create(1.0F, scene));
    }
}

void cutTo(Destination destination) {
    if (const SceneRef scene = mayLeaveFor(destination) ? build(destination) : nullptr) {
        director().replaceScene(scene);
    }
}

bool jumpTo(Destination destination) {
    if (!exists(destination)) {
        return false;
    }
    director().endScenes();
    audio().stopAllEffects();
    const SceneRef scene = build(destination);
    director().showNow(scene ? scene : make<Scene>());
    return scene != nullptr;
}

} // namespace pasture::routes
