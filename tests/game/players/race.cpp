// Pushes the knob to the right and keeps it there.
#include "tests/game/players/race.h"

namespace pasture::test {

Vec2 takeTheKnob(Play& play) {
    if (!play.heard("GO .mp3")) {
        play.waitToHear("GO .mp3");
        play.wait(1.6F);
    }
    const Vec2 rest = play.find("Phase4_joystick-ball.png").at;
    play.down(rest);
    return rest;
}

void playRace(Play& play) {
    play.slide(takeTheKnob(play) + Vec2{8, -2}, 4);
    play.wait(20);
    play.look("race-under-way");
    play.waitToHear("WOW YOU DID IT YOU WON .mp3");
    play.up();
}

} // namespace pasture::test
