// A child who keeps the basket under the newest egg, or under the rooster while there is none.
#include "tests/game/players/eggs.h"

#include <algorithm>

namespace pasture::test {
namespace {

float aim(Play& play) {
    const auto eggs = play.findAll(onScreen(byPrefix("phase2_rockstaregg_egg0")));
    return (eggs.empty() ? play.find("Rooster.json") : eggs.back()).at.x;
}

} // namespace

void playEggs(Play& play) {
    constexpr float longestStep = 12;
    constexpr double patience = 400;
    play.wait(1.6F);
    play.look("eggs-start");
    const double start = play.now();
    Vec2 finger = play.find(eggBasketFile).centre();
    play.down(finger);
    while (!play.sees(byText("10")) && play.now() < start + patience) {
        finger.x += std::clamp(std::clamp(aim(play), 40.0F, 528.0F) - finger.x, -longestStep, longestStep);
        play.move(finger);
    }
    play.look("eggs-tenth");
    play.up();
    play.waitToHear(largeBurstSound, 2);
    play.wait(0.5F);
}

} // namespace pasture::test
