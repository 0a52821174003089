// Fishing: the line, the catch, and a lake that does not fill up.
#include "tests/game/players/fishing.h"

#include "engine/scene/node.h"

namespace pasture::test {
namespace {

constexpr const char* line = "phase4view1_rope.png";
constexpr const char* hook = "phase4view1_huke.png";

class Fishing : public Play {
protected:
    // Each test starts on the lake's first frame; most of them then wait 4.1 seconds before
    // touching the water.
    Fishing() { open("activity 5"); }

    float lineLength() { return find(line).box.height; }
    // A fish on the hook hangs turned by 90 degrees. Finding "fish-ani" at position 1 asks for
    // exactly one character before it, as in a name that begins with "3fish-ani".
    static Query hookedFish() {
        return {"a fish on the hook",
                [](const TreeNode& node) { return node.rotation == 90 && node.file.find("fish-ani") == 1; }};
    }
};

TEST_F(Fishing, TheTenthFishFinishesIt) {
    playFishing(*this);
    EXPECT_TRUE(heard("PROUD OF YOU .mp3"));
    EXPECT_TRUE(nextButtonPulses());
    wait(1);
    look("fishing-end");
    expectNothingMissing();
    saveScript();

    // Once the catch is complete a touch must not reel again, and after 51 seconds no fish of the
    // six kinds may be left in the tree, hidden or not.
    forgetEvents();
    tap(openWater);
    wait(51);
    EXPECT_FALSE(heard("fishing reel.mp3"));
    for (const char* kind : {"1fish", "2fish", "3fish", "4fish", "5fish", "6fish"}) {
        EXPECT_FALSE(has(byPrefix(kind)));
    }
}

// Held for two seconds, the line is two and a half times its length at rest, with the hook at its
// lower end. It is back 0.2 seconds after the release.
TEST_F(Fishing, TheLineHangsFromTheRodAndIsDownOnlyWhileHeld) {
    wait(4.1F);
    const float atRest = lineLength();
    down(openWater);
    wait(2);
    EXPECT_NEAR(lineLength(), 2.5F * atRest, 0.1);
    EXPECT_FALSE(sees(hand));
    // The rod's tip is the leftmost point of the angler.
    EXPECT_NEAR(find(line).at.x, find("fisherman.json").box.x, 8);
    EXPECT_NEAR(find(hook).at.y, find(line).box.y, 0.1);

    up();
    wait(0.2F);
    EXPECT_NEAR(lineLength(), atRest, 0.1);
    EXPECT_TRUE(sees(hand));
}

TEST_F(Fishing, APressDuringACatchWaitsForTheHookAndTheHandStaysAway) {
    wait(4.1F);
    const float atRest = lineLength();
    down(openWater);
    ASSERT_TRUE(waitToSee(hookedFish(), 60));
    up();
    // Pressed again while the fish is still on the hook. The line stays up for 1.1 seconds and
    // then goes down by itself, since the finger is still held.
    down(openWater);
    wait(1.1F);
    EXPECT_NEAR(lineLength(), atRest, 0.1);
    EXPECT_EQ(findAll(hookedFish()).size(), 1);

    wait(0.4F);
    EXPECT_GT(lineLength(), atRest + 1);
    up();
    EXPECT_FALSE(sees(hand));
}

TEST_F(Fishing, TheAnglerTakesUpHisIdlingAgainAfterAPress) {
    wait(4.1F);
    tap(openWater);
    wait(0.3F);
    EXPECT_EQ(find("fisherman.json").clip, "ideal");
}

TEST_F(Fishing, TenIdleMinutesDoNotGrowTheTree) {
    wait(60);
    // Counted after a minute, when the lake has filled, so only growth beyond that fails.
    const int nodes = engine::Node::liveCount();
    wait(600);
    EXPECT_LE(engine::Node::liveCount(), nodes);
}

} // namespace
} // namespace pasture::test
