// The camp fire, played by touch.
#include "tests/game/players/camp.h"
#include "tests/game/players/copycat.h"

namespace pasture::test {
namespace {

// Plays the camp fire from the woods through the stones to the rubbing of the stick, then tries
// the touches that must not count. Each test starts in a newly opened scene, and the later stages
// are reached only by playing the earlier ones.
constexpr const char* flames = "Phase01View01_fire-ani";
constexpr const char* stick = "Phase01View01_fire-wood-02.png";

class CampFire : public Play {
protected:
    void SetUp() override { open("activity 6"); }

    // The woods come first, as a stone is refused until they stand.
    void reachTheRubbing() {
        stackWoods(*this);
        layStones(*this);
    }
};

TEST_F(CampFire, LightsAndThenBurnsOnTheFarmMap) {
    playCampFire(*this);
    wait(0.45F);
    EXPECT_TRUE(sees(byPrefix(flames)));
    EXPECT_EQ(find("boy02.json").clip, "Jump_happy");
    EXPECT_EQ(countHeard("4. BOY CLAP 2.mp3"), 2);
    look("fire-4-lit");
    EXPECT_TRUE(nextButtonPulses());
    waitToHear("WOW THE CAMP FIRE IS READY .mp3", 3);
    wait(3.5F);
    look("fire-5-end");
    saveScript();

    // Opened within the same test, so that the map still knows the fire was lit.
    open("hub 1");
    wait(0.5F);
    look("fire-6-map");
    EXPECT_TRUE(sees("Phase01M_after-fire.png"));
    expectNothingMissing();
}

TEST_F(CampFire, APieceTakesOnlyItsOwnPlaceInItsOwnTurn) {
    struct Try {
        const char* what;
        float wait;
        const char* piece;
        Vec2 finger;
    };
    // The tries share one scene, so their waits add up: the first drag begins at 3 s, the second
    // no sooner than 3 + 0.3 + 1 = 4.3 s, past the 3.6 s that other tests wait for the scene.
    const std::array tries{
        Try{"before the scene is ready", 3, "Phase01View01_wood-05.png", design(467, 226)},
        Try{"a stone before the woods", 1, "Phase01View01_stone-01.png", design(365, 194)},
        Try{"a wood on another's outline", 0, "Phase01View01_wood-01.png", design(440, 226)},
    };
    for (const Try& attempt : tries) {
        SCOPED_TRACE(attempt.what);
        wait(attempt.wait);
        drag(find(attempt.piece).centre(), attempt.finger, 1);
        wait(0.3F);
        EXPECT_FALSE(heard(smallBurstSound));
        EXPECT_TRUE(sees(attempt.piece));
        EXPECT_TRUE(waitToSee(hand, 0.5F));
    }
    // Counted over all three tries, as no events are forgotten in between.
    EXPECT_EQ(countHeard("wood tap.mp3"), 1);
}

TEST_F(CampFire, CopyingTheHandPlacesAWoodAndAStone) {
    wait(3.6F);
    copyTheHand(*this);
    EXPECT_TRUE(heard("wood stick standing put tap.mp3"));

    // A new start puts back the wood just placed, so that the whole stack can be played.
    open("activity 6");
    stackWoods(*this);
    copyTheHand(*this);
    EXPECT_TRUE(heard("stone put.mp3"));
}

TEST_F(CampFire, RubbingCountsOnlyOverTheBoardAndWithinOneDrag) {
    reachTheRubbing();
    // Thirty rubs light the fire in the next test. Here 29 + 10 beside the board would make 39 if
    // place did not matter, and two drags of 29 would make 58 if rubs were kept after lifting.
    for (int attempt = 0; attempt < 2; ++attempt) {
        down(find(stick).centre());
        EXPECT_FALSE(sees(hand));
        rubStick(*this, 29);
        scrub(design(420, 271), 10);
        up();
        wait(0.5F);
        EXPECT_FALSE(sees(byPrefix(flames)));
        EXPECT_TRUE(sees(hand));
    }
}

TEST_F(CampFire, ADragFromBesideTheStickLeavesNoHandOverTheFire) {
    reachTheRubbing();
    tap(stick);
    wait(0.5F);
    // Pressed beside the stick, not on it, yet the rubs that follow still count.
    down(design(700, 271));
    rubStick(*this, 30);
    up();
    wait(0.5F);
    EXPECT_TRUE(sees(byPrefix(flames)));
    EXPECT_FALSE(sees(hand));
}

TEST_F(CampFire, ATappedCloudIsGoneUntilItComesRoundAgain) {
    wait(3.6F);
    // Looked up anew at each call, since a found node keeps the state it had then. Hidden clouds
    // must stay in the list, or the index would point to another one.
    const auto secondCloud = [this] { return findAll("cloud.png").at(1); };
    tap(secondCloud().centre());
    wait(1);
    EXPECT_FALSE(secondCloud().onScreen());
    EXPECT_TRUE(waitUntil([&] { return secondCloud().onScreen(); }));
}

} // namespace
} // namespace pasture::test
