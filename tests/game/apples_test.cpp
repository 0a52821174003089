// Apple picking, by touches alone.
#include "tests/game/players/apples.h"

namespace pasture::test {

using Apples = Play;

// Plays the apple scene through touches and reads the outcome from the tree of nodes on screen and
// the sounds heard. One test plays to the end, one lets an apple go away from the basket, and one
// counts cheers and waits for the hint.
TEST_F(Apples, AllTenEndInTheBasket) {
    open("activity 27");
    playApples(*this);
    EXPECT_TRUE(nextButtonPulses());
    wait(3);
    look("apples-end");

    const TreeNode basket = find(appleBasketFile);
    const auto apples = findAllIn(basket, appleFile);
    EXPECT_EQ(apples.size(), 10U);
    for (const TreeNode& apple : apples) {
        EXPECT_TRUE(basket.box.holds(apple.centre()));
    }
    EXPECT_EQ(find("Stair_Girl.json").clip, "Ideal_Happy_D_With_Bag");
    EXPECT_FALSE(sees(hand));
    expectNothingMissing();
    saveScript();
}

TEST_F(Apples, AnAppleLetGoElsewhereHangsWhereItHung) {
    open("activity 27");
    wait(2.1F);
    const TreeNode apple = find(appleFile);
    down(apple.centre());
    slide(design(900, 200));
    wait(0.7F);
    look("apples-carried");
    EXPECT_TRUE(sees("RoundIndication.png"));
    up();

    // Position is compared exactly: the apple must return to its place, not near it.
    EXPECT_EQ(findAll(appleFile).back().at, apple.at);
    EXPECT_FALSE(sees("RoundIndication.png"));
    EXPECT_FALSE(heard("apple put in basket.mp3"));
}

TEST_F(Apples, QuickDropsShareOneCheerAndTheHandFindsTheLastApple) {
    open("activity 27");
    wait(2.2F);
    pickAnApple(*this);
    pickAnApple(*this);
    EXPECT_EQ(countHeard("YES .mp3") + countHeard("BE CAREFUL .mp3"), 1);

    // With the two picked above this makes nine, which leaves one of the ten hanging.
    for (int apple = 2; apple < 9; ++apple) {
        pickAnApple(*this);
    }
    wait(2);
    // The hand must point at that last apple, within one unit of 668, 362.
    EXPECT_LT(distance(find(hand).at, design(628 + 40, 412 - 50)), 1);
}

} // namespace pasture::test
