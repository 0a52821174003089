// The three hubs: their targets, their toys, and the chapter bar between them.
#include "game/app/globals.h"
#include "tests/support/play.h"

#include <gmock/gmock.h>

namespace pasture::test {
namespace {

class Hubs : public Play {
protected:
    // The wait lets the hub settle and, where it is longer, lets walkers come into view.
    void visit(int chapter, float seconds = 2) {
        open("hub " + std::to_string(chapter));
        wait(seconds);
    }
};

// A scene that a target may open, and the animal that it is told to show.
struct Opens {
    const char* scene = nullptr;
    // The game's own global that tells a shared scene which animal to show; null where the scene
    // needs no telling.
    int* selector = nullptr;
    int animal = 0;
};

struct Target {
    int activity;
    int chapter;
    const char* file;
    // Of two alike, the second in drawing order.
    std::size_t index;
    // Walkers must have come into view.
    float wait;
    Opens first;
    // For a number with two scenes, and the global that notes which of them opened.
    Opens second{};
    // Cleared before the tap. It must then hold 2 if the first scene opened and 1 if the second
    // did.
    int* record = nullptr;
};

// feeding(3), for example, expects FoodView_All to open with FoodViewNumber set to 3.
constexpr Opens feeding(int animal) {
    return {"FoodView_All", &FoodViewNumber, animal};
}

constexpr Opens cowBath(int animal) {
    return {"phase3_cowbathview", &bathview2character, animal};
}

// One row for each activity number, 1 to 7 in the first chapter, 8 to 18 in the second and 19 to
// 28 in the third. The size is written out, so a row taken away without lowering it leaves an
// empty one that names no file.
constexpr std::array<Target, 28> targets{{
    {1, 1, "Horse_rider.json", 0, 6, {"phase1_horseriding"}},
    {2, 1, "Sheep.json", 0, 2, {"Sheep_Injerd_View"}},
    {3, 1, "cycle_girl_1.json", 0, 4, {"Phase1_V6_Cycle_Race"}},
    {4, 1, "Red_Tractor.json", 0, 6, {"Phase1_V2_TractorView"}},
    {5, 1, "fisherman.json", 0, 2, {"phase1_view4Fish"}},
    {6, 1, "Phase01M_before-fire.png", 0, 2, {"Phase01_View01_Fire"}},
    {7, 1, "Phase01M_tent.png", 0, 2, {"Phase1_TentVIew"}},
    {8, 2, "Character_2.json", 0, 2, {"Phase2_CatBathView", &WhichCharacter, 1}},
    {9, 2, "blue tractor.json", 0, 2, {"phase2_tractorcleaning"}},
    {10, 2, "Sheep.json", 0, 2, {"phase2_shiphaircutting"}},
    {11, 2, "pig.json", 0, 2, {"Pig_Injerd_view"}},
    {12, 2, "horse.json", 0, 2, {"phase2_HenBathview", &bathviewCharacter, 2}},
    {13, 2, "Rooster.json", 0, 2, {"Rooster_injerd_view"}, {"phase2_roostereggview"}, &runTemp13},
    {14, 2, "Hen.json", 0, 2, {"phase2_HenBathview", &bathviewCharacter, 1}},
    {15, 2, "Donkey.json", 0, 2, {"Donky_Injerd_View"}},
    {16, 2, "Sheep.json", 1, 2, feeding(3)},
    {17, 2, "foodCow.json", 0, 2, feeding(1)},
    {18, 2, "dog.json", 0, 2, feeding(2), {"Phase2_CatBathView", &WhichCharacter, 2}, &runTemp18},
    {19, 3, "Hen.json", 0, 2, {"Hen_Injerd_View"}},
    {20, 3, "Sheep.json", 0, 2, feeding(8), cowBath(2), &runTemp20},
    {21, 3, "foodCow.json", 0, 2, {"Cow_Care_view"}, cowBath(1), &runTemp21},
    {22, 3, "dog.json", 0, 2, {"Phase3_BathView"}, feeding(4), &runTemp22},
    {23, 3, "pig.json", 0, 2, {"Pig_Care_View"}, {"Phase3_PigBathView"}, &runTemp23},
    {24, 3, "Donkey.json", 0, 2, {"Phase3_DonkeyBathView"}, feeding(7), &runTemp24},
    {25, 3, "Character_2.json", 0, 2, {"Cat_Care_View"}, feeding(5), &runTemp25},
    {26, 3, "Rabbit.json", 0, 2, {"rabbit_Injerd_View"}, feeding(6), &runTemp26},
    {27, 3, "Stair_Girl.json", 0, 2, {"Phase3_girlApplecollect"}},
    {28, 3, "Ostrich.json", 0, 2, {"ostrich_Injerd_View"}},
}};

// Where a number has two scenes either may open, so the test looks at which one did and holds the
// globals against that choice.
TEST_F(Hubs, ATapOnEachTargetOpensItsActivity) {
    for (const Target& target : targets) {
        SCOPED_TRACE(target.activity);
        visit(target.chapter, target.wait);
        // Set to a value that no row expects, so that a selector left over from an earlier target
        // cannot pass for a new one.
        for (int* selector : {&WhichCharacter, &bathviewCharacter, &bathview2character, &FoodViewNumber}) {
            *selector = -1;
        }
        if (target.record != nullptr) {
            *target.record = 0;
        }
        const Rect box = findAll(target.file).at(target.index).box;
        // A sixth of the height below the centre, to land on the body of the figure.
        tap(box.centre() - Vec2{0, box.height / 6});
        wait(1.1F);
        EXPECT_EQ(RunningPhase, target.activity);
        EXPECT_EQ(Running_Level, target.chapter);
        const std::vector<std::string> started = scenesStarted();
        // The hub itself and the one scene that the tap opened.
        ASSERT_EQ(started.size(), 2);
        const bool second = target.second.scene != nullptr && started[1] == target.second.scene;
        const Opens& opened = second ? target.second : target.first;
        EXPECT_EQ(started[1], opened.scene);
        if (opened.selector != nullptr) {
            EXPECT_EQ(*opened.selector, opened.animal);
        }
        if (target.record != nullptr) {
            EXPECT_EQ(*target.record, second ? 1 : 2);
        }
    }
    visit(1);
    tap("Phase01M_rymes-tree.png");
    EXPECT_TRUE(sees(byText("Loading")));
    waitForScene("Ryms_P2", 1.1F);
    expectNothingMissing();
}

// Each arrow is tapped twice on the same spot, yet may move only one chapter. Back in the first
// chapter and the third step forward lead nowhere, so five rounds change the scene three times
// before home ends the walk.
TEST_F(Hubs, TheArrowsWalkThroughTheChaptersAndStopAtTheEnds) {
    visit(1);
    for (const char* arrow : {backButton, nextButton, nextButton, nextButton, backButton}) {
        const Vec2 spot = find(arrow).centre();
        tap(spot);
        tap(spot);
        wait(2.1F);
    }
    tap("home.png");
    wait(1.1F);
    EXPECT_THAT(scenesStarted(),
                testing::ElementsAre("Phase01_Mainview", "Phase2_LevelScreen", "Phase03_Mainview",
                                     "Phase2_LevelScreen", "HelloWorld"));
}

// The press falls on an animal behind the popup and must not open its activity. The first back key
// takes away only the popup, and the second leaves the hub.
TEST_F(Hubs, TheLanguagePopupShieldsEachHubAndTheBackKeyClosesItFirst) {
    for (const auto& [chapter, animal] : {std::pair{1, "Sheep.json"}, {2, "pig.json"}, {3, "Donkey.json"}}) {
        visit(chapter);
        tap("MainScreen_multi.png");
        const Vec2 spot = find(animal).box.centre();
        down(spot);
        up({0, 0});
        wait(1.5F);
        back();
        EXPECT_FALSE(has("PopUp_Box.png"));
        EXPECT_EQ(scenesStarted().size(), 1) << chapter;
        back();
        EXPECT_EQ(scene(), "HelloWorld");
    }
}

TEST_F(Hubs, APopupThatGoesWithItsSceneLeavesNoFlagBehind) {
    visit(1);
    tap("MainScreen_multi.png");
    tap("Language_10.png");
    // Opened again while the chosen language is already changing the scene. The flag is global and
    // outlives the scene, so it has to be cleared when the popup goes with it.
    tap("MainScreen_multi.png");
    waitForScene("HelloWorld");
    EXPECT_FALSE(isMultiLanguagePopupOpen);
}

// Once a way out has been taken, later taps and the back key must not replace it or add another
// scene. The donkey may open either of two scenes, so the test asks only that it was not the
// title.
TEST_F(Hubs, TheFirstWayOutWins) {
    visit(3, 0.6F);
    tap("Donkey.json");
    wait(0.6F);
    tap("home.png");
    wait(0.3F);
    back();
    wait(3);
    EXPECT_THAT(scenesStarted(),
                testing::ElementsAre("Phase03_Mainview", testing::Not(testing::StrEq("HelloWorld"))));

    visit(2);
    tap(nextButton);
    tap("pig.json");
    wait(3);
    EXPECT_THAT(scenesStarted(), testing::ElementsAre("Phase2_LevelScreen", "Phase03_Mainview"));
}

struct Toy {
    int chapter;
    const char* file;
    const char* sound;
    // Until it can be played with again.
    float rest;
    float wait = 2;
};

TEST_F(Hubs, EachToySoundsOnceAndThenRests) {
    const std::vector<Toy> toys{
        {2, "ph2_level_clock.png", "clock alarm.mp3", 2.3F},
        {2, "ph2_lvl_horseoff.png", "machine switch on.mp3", 9.4F},
        {2, "ph2_lvl_donkey_off.png", "machine switch on.mp3", 8.9F},
        {2, "Old_Man.json", "rocking chair.mp3", 7.2F},
        {3, "scooter.json", "SCOOTER GO.mp3", 13.8F},
        {3, "scarecrow.json", "scarecrow move.mp3", 15.1F},
        {3, "Phase03M_pavan-chakkipart_wings.png", "wind wheel.mp3", 1.1F},
    };
    for (const Toy& toy : toys) {
        visit(toy.chapter, toy.wait);
        // Read once before the first tap, because a toy at play may move while all three taps have
        // to fall on the same spot.
        const Rect box = find(toy.file).box;
        const Vec2 spot = box.centre() + Vec2{box.width / 4, -box.height / 4};
        tap(spot);
        wait(toy.rest / 2);
        look(std::string("toy-") + toy.file);
        // The second tap comes 0.2 seconds before the rest is over and must be silent; the third
        // comes 0.1 after it and must sound. For the clock's 2.3 seconds these are about 2.1 and
        // 2.4.
        wait(toy.rest / 2 - 0.2F);
        tap(spot);
        EXPECT_EQ(countHeard(toy.sound), 1) << toy.file;
        wait(0.3F);
        tap(spot);
        EXPECT_EQ(countHeard(toy.sound), 2) << toy.file;
    }
    expectNothingMissing();
}

TEST_F(Hubs, TheYardsTravellersComeHomeAgain) {
    visit(3, 1.1F);
    const Vec2 mooring = find("Phase03M_sub-marine.png").at;
    tap("blue tractor_man.json");
    tap(find("ph3_lvl_Shower.png").centre() - Vec2{20, 0});
    EXPECT_EQ(find("pig.json").clip, "jump_happy_EB");
    wait(0.3F);
    look("yard-shower");
    // One round takes three dives of four seconds. The submarine surfaces elsewhere after the
    // first two and is back at its mooring only after the third.
    for (int dive = 1; dive <= 3; ++dive) {
        tap("Phase03M_sub-marine.png");
        wait(1.5F);
        look("yard-dive-" + std::to_string(dive));
        wait(2.5F);
        look("yard-surfaced-" + std::to_string(dive));
        EXPECT_EQ(distance(find("Phase03M_sub-marine.png").at, mooring) < 0.1F, dive == 3);
    }
    // The tractor was sent off before the dives and is still away some 12 seconds later, with the
    // grass in sight. Six seconds on it must have taken its place again.
    EXPECT_TRUE(sees("ph3_lvl_tractor_grass.png"));
    wait(6);
    EXPECT_FALSE(sees("ph3_lvl_tractor_grass.png"));
    EXPECT_TRUE(sees("blue tractor_man.json"));

    tap("Mouse.json");
    wait(2);
    EXPECT_LT(distance(find("Mouse.json").at, design(346, 441)), 0.1F);
    wait(60);
    expectNothingMissing();
}

// Uses open() alone, since visit() would let time pass. A line that is put in place only after the
// first frame would show as a jump of the hook.
TEST_F(Hubs, TheFishingLineHangsFromTheRodFromTheFirstFrame) {
    open("hub 1");
    const Vec2 first = find("phase4view1_huke.png").at;
    wait(0.1F);
    EXPECT_LT(distance(find("phase4view1_huke.png").at, first), 2);
}

TEST_F(Hubs, TheBarnsClockKeepsTurningAndTheDucksQuackOnce) {
    visit(2, 40);
    const float angle = find("ph2_level_kanto02.png").rotation;
    wait(5);
    // 120 degrees in 5 seconds is 24 a second. The 40 seconds before it make sure that the hand
    // does not stop after a while, and the plain difference asks that its angle is not folded back
    // at a full turn.
    EXPECT_NEAR(find("ph2_level_kanto02.png").rotation - angle, 120, 0.5);

    // The ducks need 14 seconds to come into view. The second tap falls while the first quack is
    // still going on.
    visit(1, 14);
    tap("duck.json");
    tap("duck.json");
    EXPECT_EQ(countHeard("duck.mp3"), 1);
}

} // namespace
} // namespace pasture::test
