// Sheep shearing, by touches alone.
#include "tests/game/players/shearing.h"

namespace pasture::test {

using Shearing = Play;

// Shears the sheep by touches, once to the end and twice for single tufts. The state of the wool
// is read from the scene tree, where a cut tuft lies low and has a z other than 0. The blades do
// not cut where the finger is, so targets are turned into finger positions by fingerForBladesAt().
TEST_F(Shearing, AllTheWoolEndsOnTheGrass) {
    open("activity 10");
    playShearing(*this);
    EXPECT_TRUE(nextButtonPulses());
    EXPECT_EQ(countHeard("AHA SO MUCH WOOL .mp3"), 1);
    // Either praise may be spoken, so only their sum is fixed.
    EXPECT_EQ(countHeard("GREAT JOB .mp3") + countHeard("VERY GOOD .mp3"), 1);
    wait(5);
    look("shearing-end");

    const auto tufts = findAll(onScreen(byPrefix("phase2shiphaircut_partical")));
    EXPECT_EQ(tufts.size(), 55U);
    for (const TreeNode& tuft : tufts) {
        EXPECT_LT(tuft.at.y, find("Sheep.json").at.y);
    }
    tap(scissorButtonFile);
    EXPECT_EQ(countHeard("tap.mp3"), 1) << "the scissors stay on their button";
    expectNothingMissing();
    saveScript();
}

TEST_F(Shearing, OnlyTheScissorsCutAndOneTuftAtATime) {
    const Vec2 onFlank = fingerForBladesAt(design(680, 400));
    open("activity 10");
    wait(1.1F);
    // Strokes without the scissors must leave all 55 tufts in place.
    scrub(onFlank, 10);
    EXPECT_EQ(uncutTufts(*this).size(), 55U);

    // The finger stays down from here to up(), which keeps the scissors in hand during the
    // strokes.
    down(find(scissorButtonFile).centre());
    wait(0.7F);
    EXPECT_TRUE(sees("RoundIndication.png"));
    scrub(onFlank, 10);
    // Ten strokes over one spot take a single tuft, not the ones beneath it as well.
    EXPECT_EQ(uncutTufts(*this).size(), 54U);
    EXPECT_FALSE(sees("RoundIndication.png"));

    up();
    wait(4);
    EXPECT_TRUE(sees(scissorButtonFile));
    EXPECT_FALSE(heard("DO IT PROPERLY .mp3")) << "taking the scissors ends the opening lines";
}

TEST_F(Shearing, ACutTuftStaysDownWhenTheScissorsAreTakenAgain) {
    open("activity 10");
    wait(1.1F);
    // Of the tufts against the head, the one that goes on following it.
    const Vec2 besideHead = findAll("phase2shiphaircut_partical02.png").front().at;
    down(find(scissorButtonFile).centre());
    move(fingerForBladesAt(besideHead));
    scrub(fingerForBladesAt(besideHead), 60);
    up();
    wait(1);
    tap(scissorButtonFile);

    for (const TreeNode& tuft : findAll(byPrefix("phase2shiphaircut_partical"))) {
        // The two signs of a cut must agree for each tuft, so one that jumped back up when the
        // scissors were taken again would be caught.
        EXPECT_EQ(tuft.z != 0, tuft.position.y < 0);
    }
    EXPECT_LT(findAll("phase2shiphaircut_partical02.png").back().position.y, 0);
}

} // namespace pasture::test
