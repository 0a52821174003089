// One long press for each fish.
#include "tests/game/players/fishing.h"

namespace pasture::test {

void catchAFish(Play& play) {
    // Counted before the press, so that bursts from earlier fish don't end the wait.
    const int landed = play.countHeard(smallBurstSound);
    play.down(openWater);
    EXPECT_TRUE(play.waitUntil([&] { return play.countHeard(smallBurstSound) > landed; }, 60));
    play.up();
}

void playFishing(Play& play) {
    play.waitToHear("LET'S CATCH THE FISH .mp3");
    play.wait(0.5F);
    for (int fish = 0; fish < 10; ++fish) {
        // Checked before each cast, so praise that comes before the tenth cast fails the test.
        EXPECT_FALSE(play.heard("PROUD OF YOU .mp3")) << "after " << fish << " fish";
        catchAFish(play);
    }
}

} // namespace pasture::test
