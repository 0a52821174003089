// The tent and its view from above, played by touch.
#include "tests/game/players/camp.h"
#include "tests/game/players/copycat.h"

#include <algorithm>

namespace pasture::test {
namespace {

// Plays the tent activity by touch and checks what is drawn and heard at its stages. The tests
// start from a freshly opened activity and bring it to the stage of interest with shared helpers,
// which follow the order of the game: unroll, sticks, nails, hammer, lift, bedding. From there a
// test makes gestures of its own, often early, short or misplaced, and reads the result from the
// scene tree or the log of sounds. The waits in between matter, since they decide which state a
// touch meets.
constexpr const char* arrow = "phase1_TentView_zoom_arrow.png";
constexpr const char* hammer = "phase1_TentView_zoom_hummer.png";
constexpr const char* nail = "phase1_TentView_zoom_nail_1.png";

class Tent : public Play {
protected:
    void SetUp() override { open("activity 7"); }

    int tentPicture() {
        const std::string prefix = "phase1_TentView_tent-ani-";
        // The last drawn: a spare roll lies behind the ground.
        return std::stoi(findAll(byPrefix(prefix)).back().file.substr(prefix.size()));
    }

    void reachTheNails() {
        unrollTent(*this);
        insertSticks(*this);
    }
};

TEST_F(Tent, GoesThroughAllSixStages) {
    playTent(*this);
    EXPECT_EQ(tentPicture(), 8);
    EXPECT_TRUE(sees("phase1_TentView_bedsheet_2.png"));
    EXPECT_EQ(countHeard("handle drag.mp3"), 4);
    EXPECT_EQ(findAll("phase1_TentView_zoom_nail_2.png").size(), 4U);
    EXPECT_TRUE(heard("VERY GOOD YIPPIEEE.mp3"));
    EXPECT_FALSE(sees(hand));
    EXPECT_EQ(find("Girl02_New.json").clip, "Jump_happy");
    look("tent-7-finish");
    EXPECT_TRUE(nextButtonPulses());
    wait(4);
    look("tent-8-end");
    expectNothingMissing();
    // Comes last, so that the saved script runs from the open in SetUp, the only one it may hold,
    // to the end of the play.
    saveScript();
}

TEST_F(Tent, TheRollOpensInOrderAndOneStepATap) {
    wait(3);
    tap(design(409, 260));
    wait(1);
    tap(design(500, 255));
    EXPECT_EQ(tentPicture(), 1);
    // The first two areas overlap here.
    tap(design(457, 260));
    // One tap where two areas overlap moves the picture from 1 to 2 and not to 3.
    EXPECT_EQ(tentPicture(), 2);
}

TEST_F(Tent, ACornerThatHasItsStickSendsTheNextOneHome) {
    unrollTent(*this);
    wait(2);
    const Query stick = "phase1_TentView_zoom_stick.png";
    // Copied before the first drag, so that sticks[0].at is still the starting place when the end
    // of the test looks for a stick there.
    const std::vector<TreeNode> sticks = findAll(stick);
    drag(sticks[2].centre(), tentCorners[0], 1);
    drag(sticks[0].centre(), tentCorners[0], 1);
    wait(2);
    EXPECT_EQ(countHeard("handle drag.mp3"), 1);
    EXPECT_TRUE(
        std::ranges::any_of(findAll(stick), [&](const TreeNode& it) { return it.at == sticks[0].at; }));
}

TEST_F(Tent, CopyingTheHandInsertsAStick) {
    unrollTent(*this);
    copyTheHand(*this);
    waitToHear("handle drag.mp3", 1);
}

TEST_F(Tent, CopyingTheHandLiftsTheTentAndLaysTheBedding) {
    reachTheNails();
    setNails(*this);
    hammerNails(*this);
    copyTheHand(*this);
    // The finger is still down after following the hand for the lift, and has to be let go before
    // the hand is copied again for the bedding.
    up();
    copyTheHand(*this);
    waitToHear("bed put in tent.mp3", 1);
}

TEST_F(Tent, ANailGoesInWithTheFingerOnTheEyelet) {
    reachTheNails();
    wait(1);
    forgetEvents();
    drag(find(onScreen(nail)).centre(), tentCorners[0], 1);
    waitToHear(smallBurstSound, 0.3F);
}

TEST_F(Tent, ATouchOnOverlappingNailsPicksOne) {
    reachTheNails();
    wait(1);
    const Vec2 between = design(108, 569);
    const auto underFinger = [&](const TreeNode& it) { return it.box.holds(between); };
    // Checks the premise: unless two nails lie under the point, a single tap sound would prove
    // nothing about overlapping.
    ASSERT_EQ(std::ranges::count_if(findAll(nail), underFinger), 2);
    forgetEvents();
    down(between);
    EXPECT_EQ(countHeard("tap button.mp3"), 1);
}

TEST_F(Tent, AHammerPickedAtOnceGetsItsArrowsAndNoHand) {
    reachTheNails();
    setNails(*this);
    wait(0.2F);
    down(find(hammer).centre());
    wait(1.5F);
    look("tent-4-arrows");
    EXPECT_EQ(findAll(onScreen(arrow)).size(), 4U);
    EXPECT_FALSE(sees(hand));
    move(tentCorners[2]);
    up();
    wait(0.7F);
    look("tent-4-blow");
    wait(1.5F);
    down(find(hammer).centre());
    wait(0.2F);
    EXPECT_EQ(findAll(onScreen(arrow)).size(), 3U);
}

TEST_F(Tent, TheHandOverTheHammerKeepsToOneHop) {
    reachTheNails();
    setNails(*this);
    wait(0.5F);
    const float highest = design(0, 531).y;
    EXPECT_FALSE(waitUntil([&] { return find(hand).at.y > highest; }, 3));
}

TEST_F(Tent, TheLiftKeepsItsHintAndRisesOneStepAMove) {
    reachTheNails();
    setNails(*this);
    hammerNails(*this);
    // The hammer is back in its place, and the view has not closed yet.
    wait(2.2F);
    tap(hammer);
    wait(1);
    EXPECT_TRUE(sees(hand));

    down(design(540, 200));
    // Moves to a smaller height, 500 to 200 and 500 to 440, leave the picture as it was. A move to
    // a larger one adds a single step however long it is: 200 to 500 turns 6 into 7, and 440 to
    // 450 turns 7 into 8.
    for (const auto& [height, picture] : {std::pair{500.0F, 6}, {200, 6}, {500, 7}, {440, 7}, {450, 8}}) {
        move(design(540, height));
        EXPECT_EQ(tentPicture(), picture) << "at " << height;
    }
}

TEST_F(Tent, BeddingDroppedShortGoesBackAndCanStillBeLaid) {
    reachTheNails();
    setNails(*this);
    hammerNails(*this);
    liftTent(*this);
    wait(1.5F);
    const TreeNode offered = find("phase1_TentView_bedsheet_1.png");
    drag(offered.centre(), design(300, 400));
    wait(0.5F);
    EXPECT_EQ(find(offered.file).at, offered.at);
    EXPECT_TRUE(sees(hand));
    layBedding(*this);
}

// The tent's own lines shut the voice gate for longer than a quick child takes over the bedding.
TEST_F(Tent, BeddingLaidAtOnceIsStillCheered) {
    reachTheNails();
    setNails(*this);
    hammerNails(*this);
    liftTent(*this);
    ASSERT_TRUE(heard("HA HA YOUR TENT IS READY .mp3"));
    wait(1.1F);
    drag(find("phase1_TentView_bedsheet_1.png").centre(), design(546, 245), 3);
    waitToHear(largeBurstSound, 3);
    waitToHear("VERY GOOD YIPPIEEE.mp3", 4);
}

TEST_F(Tent, BeddingCaughtOnItsWayHomeStillEndsInTheTent) {
    reachTheNails();
    setNails(*this);
    hammerNails(*this);
    liftTent(*this);
    wait(1.5F);
    down(find("phase1_TentView_bedsheet_1.png").centre());
    slide(design(380, 240), 60);
    up();
    // Follows the release without a wait and starts where the bedding was let go, so as to catch
    // it before it is home.
    drag(design(380, 240), design(546, 245), 3);
    wait(1);
    EXPECT_LT(distance(find("phase1_TentView_bedsheet_2.png").at, design(546, 245)), 1);
    EXPECT_FALSE(sees(hand));
}

} // namespace
} // namespace pasture::test
