// Follows the hand over the six passes.
#include "tests/game/players/field.h"

namespace pasture::test {

void workTheField(Play& play) {
    const Query hand = onScreen("Indication_Hand.png");
    for (int pass = 1; pass <= 6; ++pass) {
        ASSERT_TRUE(play.waitToSee(hand)) << "before pass " << pass;
        play.tap(play.find(hand).at);
        play.wait(8);
        play.look("field-pass-" + std::to_string(pass));
        play.wait(7);
    }
    play.waitToHear("WOW THE CROPS ARE READY .mp3");
}

} // namespace pasture::test
