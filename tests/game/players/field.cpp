// Follows the hand over the six passes.
#include "tests/game/players/field.h"

namespace pasture::test {

void playField(Play& play) {
    const Query shownHand = onScreen(hand);
    for (int pass = 1; pass <= 6; ++pass) {
        ASSERT_TRUE(play.waitToSee(shownHand)) << "before pass " << pass;
        // The hand is looked up anew in each pass, since it may point elsewhere. The two waits
        // then give the pass 15 seconds, with the picture a little past halfway.
        play.tap(play.find(shownHand).at);
        play.wait(8);
        play.look("field-pass-" + std::to_string(pass));
        play.wait(7);
    }
    play.waitToHear("WOW THE CROPS ARE READY .mp3");
}

} // namespace pasture::test
