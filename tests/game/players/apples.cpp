// A child who drags each apple to the basket that it sees.
#include "tests/game/players/apples.h"

namespace pasture::test {

void pickAnApple(Play& play) {
    const Query onTree{"an apple on the tree",
                       [](const TreeNode& node) { return node.file == appleFile && node.opacity == 255; }};
    play.drag(play.find(onTree).centre(), play.find(appleBasketFile).centre(), 20);
}

void playApples(Play& play) {
    play.wait(2.7F);
    play.look("apples-start");
    for (int apple = 0; apple < 10; ++apple) {
        pickAnApple(play);
        play.wait(0.4F);
    }
    play.look("apples-full");
    play.waitToHear("HA HA THE BASKET IS FULL OF FRUITS NOW .mp3", 2);
    play.waitToHear(largeBurstSound, 3);
}

} // namespace pasture::test
