// One long press for each fish.
#include "tests/game/players/fishing.h"

namespace pasture::test {

void catchAFish(Play& play) {
    const int landed = play.countHeard("particle 1.mp3");
    play.down(openWater);
    EXPECT_TRUE(play.waitUntil([&] { return play.countHeard("particle 1.mp3") > landed; }, 60));
    play.up();
}

void catchTenFish(Play& play) {
    play.waitToHear("LET'S CATCH THE FISH .mp3");
    play.wait(0.5F);
    for (int fish = 0; fish < 10; ++fish) {
        EXPECT_FALSE(play.heard("PROUD OF YOU .mp3")) << "after " << fish << " fish";
        catchAFish(play);
    }
}

} // namespace pasture::test
