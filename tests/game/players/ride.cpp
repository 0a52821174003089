// A child who watches for barrels and taps the horse in good time.
#include "tests/game/players/ride.h"

#include <algorithm>

namespace pasture::test {
namespace {

constexpr float pointsPerSecond = 187.5F;
// From the horse's root to where a barrel stops it.
constexpr float reach = 70;

} // namespace

void closeRideHint(Play& play) {
    play.wait(1.1F);
    play.tap("horseride_hintclose.png");
}

void approachBarrel(Play& play, float seconds) {
    const auto isNear = [&] {
        const float front = play.find(riddenHorse).at.x + reach;
        return std::ranges::any_of(
            play.findAll("phase1_horseriding_barell.png"), [&](const TreeNode& barrel) {
                return barrel.at.x > front && barrel.at.x < front + seconds * pointsPerSecond;
            });
    };
    EXPECT_TRUE(play.waitUntil(isNear, 10));
}

void jumpBarrel(Play& play, float secondsEarly) {
    approachBarrel(play, secondsEarly);
    play.tap(riddenHorse);
    play.wait(1);
}

void playRide(Play& play) {
    closeRideHint(play);
    for (int barrel = 0; barrel < barrelsInARide; ++barrel) {
        jumpBarrel(play);
    }
    play.waitToHear(largeBurstSound, 5);
    play.wait(0.5F);
}

} // namespace pasture::test
