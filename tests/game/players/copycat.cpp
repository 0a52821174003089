// Follows the hinting hand with the eyes, and then with a finger.
#include "tests/game/players/copycat.h"

namespace pasture::test {
namespace {

// The tip lies a tenth of the way across the picture and nine tenths up its height: a box at (20,
// 30) of 100 by 50 gives (30, 75).
Vec2 fingertip(Play& play) {
    const Rect box = play.find(hand).box;
    return {box.x + box.width * 0.1F, box.y + box.height * 0.9F};
}

std::vector<Vec2> watchTheHand(Play& play) {
    const auto isGone = [&] { return !play.sees(hand); };
    play.waitToSee(hand, 5);
    EXPECT_TRUE(play.waitUntil(isGone, 2));
    // The hand may first be seen in mid-stroke, so recording waits until it has vanished and come
    // back.
    play.waitToSee(hand, 1);
    std::vector<Vec2> stroke;
    EXPECT_TRUE(play.waitUntil(
        [&] {
            if (isGone()) {
                return true;
            }
            stroke.push_back(fingertip(play));
            return false;
        },
        2));
    return stroke;
}

} // namespace

void copyTheHand(Play& play) {
    const std::vector<Vec2> stroke = watchTheHand(play);
    // An empty stroke has no front to put the finger on, so the copy ends here.
    ASSERT_FALSE(stroke.empty());
    play.down(stroke.front());
    for (const Vec2 point : stroke) {
        play.move(point);
    }
}

} // namespace pasture::test
