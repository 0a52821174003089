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
    // Null only in the unused second slot of an activity with one scene; chooseVariant does not
    // return that slot, because the record is null as well.
    Builder build = nullptr;
    // Null when the scene needs no choice; otherwise buildActivity stores `animal` here before it
    // builds.
    int* selector = nullptr;
    int animal = 0;
};

struct ActivityRoute {
    Variant first;
    Variant second;
    // Notes which of the two is running.
    int* record = nullptr;
};

// Indexed by chapter minus one, so hub(2) builds Phase2_LevelScreen.
constexpr std::array<Builder, hubCount> hubs{&Phase01_Mainview::scene, &Phase2_LevelScreen::scene,
                                             &Phase03_Mainview::scene};

// One scene serves several activities, told apart by the number alone: activity 16 uses feed(3),
// which leaves 3 in FoodViewNumber.
constexpr Variant feed(int view) {
    return {FoodView_All::scene, &FoodViewNumber, view};
}

// A row's place is its activity number minus one, so moving or inserting a row renumbers those
// after it; the numbers in the margin are only labels. A row with two scenes must also name its
// record, or chooseVariant would keep to the first and hasTwoScenes would deny the second.
constexpr std::array<ActivityRoute, activityCount> activities{{
    /*  1 */ {{phase1_horseriding::scene}},
    /*  2 */ {{Sheep_Injerd_View::scene}},
    /*  3 */ {{Phase1_V6_Cycle_Race::scene}},
    /*  4 */ {{Phase1_V2_TractorView::scene}},
    /*  5 */ {{phase1_view4Fish::scene}},
    /*  6 */ {{Phase01_View01_Fire::scene}},
    /*  7 */ {{Phase1_TentVIew::scene}},
    /*  8 */ {{Phase2_CatBathView::scene, &WhichCharacter, 1}},
    /*  9 */ {{phase2_tractorcleaning::scene}},
    /* 10 */ {{phase2_shiphaircutting::scene}},
    /* 11 */ {{Pig_Injerd_view::scene}},
    /* 12 */ {{phase2_HenBathview::scene, &bathviewCharacter, 2}},
    /* 13 */ {{Rooster_injerd_view::scene}, {phase2_roostereggview::scene}, &runTemp13},
    /* 14 */ {{phase2_HenBathview::scene, &bathviewCharacter, 1}},
    /* 15 */ {{Donky_Injerd_View::scene}},
    /* 16 */ {feed(3)},
    /* 17 */ {feed(1)},
    /* 18 */ {feed(2), {Phase2_CatBathView::scene, &WhichCharacter, 2}, &runTemp18},
    /* 19 */ {{Hen_Injerd_View::scene}},
    /* 20 */ {feed(8), {phase3_cowbathview::scene, &bathview2character, 2}, &runTemp20},
    /* 21 */ {{Cow_Care_view::scene}, {phase3_cowbathview::scene, &bathview2character, 1}, &runTemp21},
    /* 22 */ {{Phase3_BathView::scene}, feed(4), &runTemp22},
    /* 23 */ {{Pig_Care_View::scene}, {Phase3_PigBathView::scene}, &runTemp23},
    /* 24 */ {{Phase3_DonkeyBathView::scene}, feed(7), &runTemp24},
    /* 25 */ {{Cat_Care_View::scene}, feed(5), &runTemp25},
    /* 26 */ {{rabbit_Injerd_View::scene}, feed(6), &runTemp26},
    /* 27 */ {{Phase3_girlApplecollect::scene}},
    /* 28 */ {{ostrich_Injerd_View::scene}},
}};

// The chapters cover activities 1 to 7, 8 to 18 and 19 to 28. The values must rise and end at
// activityCount, which is what stops the loop in chapterOf.
constexpr std::array<int, hubCount> lastOfChapter{7, 18, 28};

// For 18, the test 18 > 7 moves on to chapter 2 and 18 > 18 stops there; 19 goes on to chapter 3.
// A number above 28 would run off the table, so exists must have accepted it first.
int chapterOf(int activityNumber) {
    int chapter = 1;
    while (activityNumber > lastOfChapter[chapter - 1]) {
        ++chapter;
    }
    return chapter;
}

// With a single scene `wanted` is ignored and nothing is noted. Otherwise the record is written
// here, before the scene is built, so its set-up can already read it.
const Variant& chooseVariant(const ActivityRoute& route, Alternative wanted) {
    if (route.record == nullptr) {
        return route.first;
    }
    // The dice are rolled for Random alone; a remainder of 1 takes the first scene.
    const bool first = wanted == Alternative::Random ? dice().next() % 2 == 1 : wanted == Alternative::First;
    *route.record = first ? 2 : 1;
    return first ? route.first : route.second;
}

SceneRef buildActivity(int number, Alternative wanted) {
    const Variant& variant = chooseVariant(activities[number - 1], wanted);
    if (variant.selector != nullptr) {
        *variant.selector = variant.animal;
    }
    // The globals are set before the build because making a scene runs its init at once, and a
    // value set afterwards would come too late for it.
    RunningPhase = number;
    Running_Level = chapterOf(number);
    // A popup can open while its scene is on the way out; its flag must not reach the next one.
    clearPopupFlags();
    return variant.build();
}

// The only range check before build indexes its tables: hub(0) and activity(29) are refused, and
// so is the Second alternative of activity 1, which has one scene. The other kinds ignore their
// number.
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

// Does more than make a scene: it releases held effects and, for an activity, overwrites the
// shared globals. Call it only for a destination that exists and that is really going to be shown.
SceneRef build(Destination destination) {
    // Whatever held back the sounds of the scene being left, the new one is heard from its set-up on.
    audio().holdNewEffects(false);
    switch (destination.kind) {
    case Destination::Kind::Splash:
        return SplashScreen::scene();
    case Destination::Kind::Title:
        return HelloWorld::scene();
    case Destination::Kind::Hub:
        return hubs[destination.number - 1]();
    case Destination::Kind::Activity:
        return buildActivity(destination.number, destination.alternative);
    // Leaves the switch for the return below it, so the function ends in a return whatever the
    // kind.
    case Destination::Kind::Rhyme:
        break;
    }
    return Ryms_P2::scene();
}

// Asked before build, since building would already have changed the globals under the scene that
// stays.
bool mayLeaveFor(Destination destination) {
    return exists(destination) && !director().isChangingScene();
}

} // namespace

// Checks the range itself, so 0 or 29 gives false rather than a read outside the table.
bool hasTwoScenes(int activityNumber) {
    return activityNumber >= 1 && activityNumber <= activityCount &&
           activities[activityNumber - 1].record != nullptr;
}

void fadeTo(Destination destination) {
    if (mayLeaveFor(destination)) {
        director().replaceScene(CCTransitionRoundFade::create(1.0F, build(destination)));
    }
}

void cutTo(Destination destination) {
    if (mayLeaveFor(destination)) {
        director().replaceScene(build(destination));
    }
}

bool jumpTo(Destination destination) {
    // Refused before anything is dropped, so a failed jump leaves the running scene and its sounds
    // as they were.
    if (!exists(destination)) {
        return false;
    }
    director().endScenes();
    // Comes before the build, or it would also cut off the effects that the new scene starts in
    // its set-up.
    audio().stopAllEffects();
    director().showNow(build(destination));
    return true;
}

} // namespace pasture::routes
