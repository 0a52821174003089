// The feeding scene, played by touches in all eight views.
#include "tests/game/players/feeding.h"

#include <cmath>

namespace pasture::test {
namespace {

class Feeding : public Play {
protected:
    // Takes just the number, as in "18 1", and returns once the foods can be picked.
    void openWithFoods(const std::string& activity) {
        open("activity " + activity);
        waitForTheFoods(*this);
    }
    // One whole meal, from the pick until the food is back in its slot. Tests that look at
    // something during a meal call offerFood themselves.
    void feed(int slot) {
        offerFood(*this, slot);
        waitForFoodToReturn(*this, slot);
    }
    // The foods out of their slots, held, flying or being eaten. An empty list means that all are
    // at rest, so a test must have picked one before it reads at(0).
    [[nodiscard]] std::vector<TreeNode> foodsInSight() {
        return findAll(onScreen(
            {"a food", [](const TreeNode& node) { return node.file.find("_Anim_") != std::string::npos; }}));
    }
};

// One row for each view. The meal is timed from the release until the food is back in its slot.
struct View {
    const char* activity;
    const char* background;
    const char* animal;
    const char* eating;
    float mealSeconds;
};

// Listed by background, V1 to V8, not by activity. The pace belongs to the animal, so the two dogs
// share 6.65 seconds and the two sheep 4.35.
constexpr std::array views{
    View{"17", "FV_BG_Iphone_V1.png", "foodCow.json", "Eat3", 3.35F},
    View{"18 1", "FV_BG_Iphone_V2.png", "dog.json", "eat", 6.65F},
    View{"16", "FV_BG_Iphone_V3.png", "Sheep.json", "Eat", 4.35F},
    View{"22 2", "FV_BG_Iphone_V4.png", "dog.json", "eat", 6.65F},
    View{"25 2", "FV_BG_Iphone_V5.png", "Character_2.json", "Eat", 3.35F},
    View{"26 2", "FV_BG_Iphone_V6.png", "Rabbit.json", "Eat", 2.35F},
    View{"24 2", "FV_BG_Iphone_V7.png", "Donkey.json", "Eating_Cap", 7.6F},
    View{"20 1", "FV_BG_Iphone_V8.png", "Sheep.json", "Eat", 4.35F},
};

// Each view is started after a quit, so the five small bursts, one for each food, are those of
// this view alone.
TEST_F(Feeding, EveryViewIsFinishedByItsFiveFoods) {
    for (const View& view : views) {
        SCOPED_TRACE(view.activity);
        quit();
        open(std::string("activity ") + view.activity);
        playFeeding(*this);
        EXPECT_TRUE(sees(view.background));
        EXPECT_EQ(countHeard(smallBurstSound), 5);
        EXPECT_TRUE(nextButtonPulses());
        look(std::string("fed ") + view.activity);
        expectNothingMissing();
        saveScript();
    }
}

TEST_F(Feeding, EachAnimalEatsAtItsMouthAndAtItsOwnPace) {
    for (const View& view : views) {
        SCOPED_TRACE(view.activity);
        openWithFoods(view.activity);
        down(foodIcon(*this, 3).centre());
        // The food rides above the finger, so the finger is held 33 below the mouth to bring the
        // food to it.
        move(drawnMouth(*this) - Vec2{0, 33});
        // Taken before the release, because the meal begins with it. A dog's 6.65 seconds may then
        // come out between 6.60 and 6.70.
        const double started = now();
        up();

        EXPECT_EQ(find(view.animal).clip, view.eating);
        EXPECT_FALSE(sees(gearButton));
        // By its fourth picture the food must have reached the mouth; earlier it may still be on
        // its way.
        ASSERT_TRUE(waitUntil([&] { return foodsInSight().at(0).file.ends_with("_Anim_4.png"); }, 5));
        const Vec2 fromMouth = foodsInSight().at(0).at - drawnMouth(*this);
        EXPECT_LT(std::hypot(fromMouth.x, fromMouth.y), 25);

        waitForFoodToReturn(*this, 3);
        EXPECT_NEAR(now() - started, view.mealSeconds, 0.05);
        EXPECT_TRUE(foodsInSight().empty());
        EXPECT_TRUE(sees(gearButton));
    }
}

// The food rides above the finger, so it must be tall enough to reach down to where the hand points.
TEST_F(Feeding, AFingerThatFollowsTheHandFeedsTheAnimal) {
    for (const View& view : views) {
        // The exact spot, 15 above it and 25 to either side. Four tries in eight views make 32
        // openings.
        for (const Vec2 miss : {Vec2{0, 0}, Vec2{0, 15}, Vec2{-25, 0}, Vec2{25, 0}}) {
            SCOPED_TRACE(testing::Message() << view.activity << ", off by " << miss.x << " " << miss.y);
            openWithFoods(view.activity);
            // The hand has to be out of sight first; its position can still be read while it is
            // hidden.
            ASSERT_TRUE(waitUntil([this] { return !sees(hand); }, 2));
            drag(foodIcon(*this, 1).centre(), find(hand).at + miss);
            EXPECT_EQ(find(view.animal).clip, view.eating);
        }
    }
}

// The six meals here hold only four different foods, since 1 and 2 come twice. The fifth kind
// brings the finish, but not before it is eaten. One more meal afterwards makes eight small
// bursts, 6 + 1 + 1, and still a single large one.
TEST_F(Feeding, OnlyDifferentFoodsCountAndTheFinishComesOnce) {
    openWithFoods("26 2");
    for (const int slot : {1, 1, 2, 3, 2, 4}) {
        feed(slot);
    }
    offerFood(*this, 5);
    wait(1);
    EXPECT_FALSE(heard(largeBurstSound));

    waitForFoodToReturn(*this, 5);
    feed(1);
    wait(6);
    EXPECT_EQ(countHeard(largeBurstSound), 1);
    EXPECT_EQ(countHeard(smallBurstSound), 8);
    EXPECT_FALSE(has("Tool_Completion_Particle.plist")) << "spent bursts must not pile up";
}

TEST_F(Feeding, ADroppedFoodFliesBackAndTheHandHelpsUntilSomethingIsEaten) {
    openWithFoods("17");
    // Drops the food far from the mouth and checks that it is back in its slot within a quarter of
    // a second. The result tells whether the hand returns within two seconds, which it must do
    // only until the first meal.
    const auto dropAndWatchForHand = [this] {
        drag(foodIcon(*this, 2).centre(), design(200, 60));
        EXPECT_FALSE(sees(hand));
        wait(0.25F);
        EXPECT_TRUE(foodIcon(*this, 2).onScreen());
        EXPECT_TRUE(foodsInSight().empty());
        EXPECT_TRUE(sees(gearButton));
        return waitUntil([this] { return sees(hand); }, 2);
    };
    EXPECT_TRUE(dropAndWatchForHand());
    EXPECT_FALSE(heard("eating.mp3"));
    feed(1);
    EXPECT_FALSE(dropAndWatchForHand());
}

TEST_F(Feeding, NothingIsPickedDuringAMealAndAFoodComesBackWhole) {
    openWithFoods("22 2");
    for (const int slot : {1, 2}) {
        const Vec2 icon = foodIcon(*this, slot).centre();
        down(icon);
        // Kept from before the meal, to compare with the same food when it is picked again.
        const TreeNode whole = foodsInSight().at(0);
        move(drawnMouth(*this) - Vec2{0, 33});
        up();
        // A food that is picked leaves its slot, so an icon still on screen shows that the tap was
        // ignored.
        tap(foodIcon(*this, 4).centre());
        EXPECT_TRUE(foodIcon(*this, 4).onScreen());

        waitForFoodToReturn(*this, slot);
        down(icon);
        // The food changes its picture as it is eaten, so a return without a reset would show here
        // as a later picture or another scale.
        EXPECT_EQ(foodsInSight().at(0).file, whole.file);
        EXPECT_FLOAT_EQ(foodsInSight().at(0).scaleX, whole.scaleX);
        up();
        wait(0.3F);
    }
}

} // namespace
} // namespace pasture::test
