// Egg catching, by touches alone.
#include "tests/game/players/eggs.h"

#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "engine/services.h"

namespace pasture::test {

using Eggs = Play;

// The small burst marks a golden egg, while the basket's sound is heard for plain ones too. Ten of
// the first and more than ten of the second show that only golden eggs count.
TEST_F(Eggs, TenGoldenEggsRaiseTheBoardWhichLeadsToTheBarn) {
    open("activity 13 2");
    playEggs(*this);
    wait(3);
    look("eggs-end");
    EXPECT_EQ(countHeard(smallBurstSound), 10);
    EXPECT_GT(countHeard("egg pick in basket.mp3"), 10) << "plain eggs are caught too, but do not count";
    EXPECT_EQ(countHeard("YOU COLLECTED MANY EGGS .mp3"), 1);
    EXPECT_TRUE(sees(byText("Level Completed")));
    expectNothingMissing();
    saveScript();

    tap("horseriding_menu.png");
    waitForScene("Phase2_LevelScreen", 1);
}

// Both counters must read 0 again and the board must be gone. The loop count finds a wing sound
// left over from the round before, which would make it 2.
TEST_F(Eggs, ANewRoundStartsFromNothingWithOneWingSound) {
    open("activity 13 2");
    playEggs(*this);
    forgetEvents();
    tap("horseriding_reply.png");
    wait(1.5F);

    EXPECT_EQ(scene(), "phase2_roostereggview");
    EXPECT_EQ(findAll(onScreen(byText("0"))).size(), 2U);
    EXPECT_FALSE(sees(byText("Level Completed")));
    EXPECT_TRUE(heard("rooster fly.mp3"));
    EXPECT_EQ(engine::audio().loopingEffectCount(), 1);
}

TEST_F(Eggs, TheBasketStopsAtTheEdgeAndIsLostByAFastFinger) {
    open("activity 13 2");
    wait(1.1F);
    const Vec2 start = find(eggBasketFile).at;
    down(start);
    // A jump of 200 in one move drops the basket, and coming back to within 10 of it must not pick
    // it up again: it stays put and the hint remains.
    move({start.x + 200, start.y});
    move({start.x + 10, start.y});
    up();
    EXPECT_EQ(find(eggBasketFile).at, start);
    EXPECT_TRUE(sees("phase2_roosteregghintbutton.png"));

    // Spread over 30 moves, the same finger keeps the basket. It goes on to x = 0, but the basket
    // stops 44 short of the design's x = 100.
    drag(start, {0, start.y}, 30);
    EXPECT_NEAR(find(eggBasketFile).at.x, design(100, 0).x - 44, 0.01);
    EXPECT_FALSE(sees("phase2_roosteregghintbutton.png"));
}

TEST_F(Eggs, TenIdleMinutesLeaveNoEggsBehind) {
    // No more than can be in the air at once.
    constexpr int fallingEggs = 5;
    open("activity 13 2");
    wait(1.1F);
    // Out of the way, so that the round is not won by luck.
    drag(find(eggBasketFile).at, {0, 46}, 30);
    // Counted after the basket is moved, as the measure for the count ten minutes later.
    const int nodes = engine::Node::liveCount();
    wait(600);

    EXPECT_GT(countHeard("egg splat.mp3"), 100);
    // More than a hundred eggs break, yet only one of the two complaints may be heard, and only
    // once.
    EXPECT_EQ(countHeard("AHH .mp3") + countHeard("YOU MESSED IT .mp3"), 1);
    EXPECT_LE(engine::Node::liveCount(), nodes + fallingEggs);
}

} // namespace pasture::test
