// A seeded two-year-old: taps, drags, scribbles, more fingers than one, and a parent who takes the phone
// away.
#pragma once

#include "engine/base/random.h"
#include "tests/support/play.h"

#include <fstream>

namespace pasture::test {

class Toddler {
public:
    // Each command is written to `scriptFile` before it runs, so that even a crash leaves a script to replay.
    Toddler(Play& game, std::uint32_t seed, const std::string& scriptFile);

    void play(const std::string& scene, float seconds);
    // Lets go of the game, and checks that the back key still leads to a hub and that no loop sounds on
    // there.
    void expectAWayBackToAHub();

private:
    void command(const std::string& line);
    void touch(const char* verb, Vec2 point, int finger = 0);
    void wait(float seconds);
    [[nodiscard]] float between(float low, float high);
    [[nodiscard]] Vec2 somewhere();
    [[nodiscard]] Vec2 somethingToTouch();

    void tap();
    void drag();
    void scribble();
    void pawWithBothHands();
    void pressPanelButtons();
    void interrupt();
    [[nodiscard]] bool isOnAHub() const;

    Play& game;
    engine::Random chance;
    std::ofstream script;
    // Nobody looks at it: a shot is how the drawing code gets its share of the rough handling.
    std::string shotFile;
};

} // namespace pasture::test
