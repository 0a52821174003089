// What the toddler does. It goes for things that it can see, which takes it much deeper than blind taps
// would.
#include "tests/game/shaken/toddler.h"

#include "engine/audio/audio.h"
#include "engine/services.h"

#include <array>
#include <filesystem>

namespace pasture::test {

// Plays a game at random but repeatably, as the choices all come from one seeded generator.
// Touches, waits and interruptions alike pass through command(), which writes the line to the
// script and then runs it. play() opens a scene and strings whims together until the time is up,
// and most of them aim at something visible through somethingToTouch(). Afterwards
// expectAWayBackToAHub() checks that the game can still be left.
Toddler::Toddler(Play& game, std::uint32_t seed, const std::string& scriptFile)
    : game(game), chance(seed), script(scriptFile),
      shotFile(std::filesystem::path(scriptFile).replace_filename("frame.png")) {
    // The head of the script repeats the options needed for a replay, so they must be final before
    // a Toddler is made.
    script << "# pasture-drive --seed " << game.options.seed << " --assets " << game.options.assets << '\n';
}

void Toddler::command(const std::string& line) {
    // Without the flush a crash would lose the lines still in the buffer, and with them the one
    // that caused it.
    script << line << '\n' << std::flush;
    game.command(line);
}

void Toddler::touch(const char* verb, Vec2 point, int finger) {
    // Script and game receive the same text, so a replay gets the very numbers that this run used.
    command(std::string(verb) + " " + exactly(point.x) + " " + exactly(point.y) + " " +
            std::to_string(finger));
}

void Toddler::wait(float seconds) {
    command("wait " + exactly(seconds));
}

float Toddler::between(float low, float high) {
    return low + (high - low) * chance.fraction();
}

Vec2 Toddler::somewhere() {
    return {between(0, drive::window.width), between(0, drive::window.height)};
}

// Anything small but the panel's buttons, which would end most games before they had begun.
Vec2 Toddler::somethingToTouch() {
    const std::vector<TreeNode> things = game.findAll({"small things", [](const TreeNode& node) {
                                                           return node.onScreen() && node.box.width < 200 &&
                                                                  drive::window.holds(node.centre()) &&
                                                                  !node.file.starts_with("Setting_") &&
                                                                  !node.file.starts_with("MainScreen_Vocal");
                                                       }});
    // One touch in six is blind, and so is any touch when nothing small is in sight. The test for
    // an empty list comes first, because pick() needs something to choose from.
    return things.empty() || chance.below(6) == 0 ? somewhere() : chance.pick(things).centre();
}

void Toddler::play(const std::string& scene, float seconds) {
    // Each is listed as often as it should happen.
    constexpr std::array whims{&Toddler::tap,      &Toddler::tap,      &Toddler::tap,
                               &Toddler::tap,      &Toddler::drag,     &Toddler::drag,
                               &Toddler::drag,     &Toddler::drag,     &Toddler::scribble,
                               &Toddler::scribble, &Toddler::scribble, &Toddler::pawWithBothHands,
                               &Toddler::interrupt};
    // Drawn once for the whole visit: the panel's buttons get one turn in 6, 40 or 400, so some
    // visits are broken off again and again while others go deep into the game. The other turns
    // fall to the 13 whims, of which tap holds four places.
    const int patience = chance.pick(std::array{6, 40, 400});
    command("open " + scene);
    // This is the game's clock, which the waits move on. It is read only between whims, so the
    // last one may run over.
    while (game.now() < seconds) {
        (this->*(chance.below(patience) == 0 ? &Toddler::pressPanelButtons : chance.pick(whims)))();
        // Two pauses in three stay below 0.2 seconds, so that a new touch often meets what the
        // last one set going.
        wait(chance.below(3) == 0 ? between(0, 2) : between(0, 0.2F));
        // Nothing in this class reads the events, and they would pile up over a long visit.
        game.forgetEvents();
    }
}

void Toddler::tap() {
    const Vec2 spot = somethingToTouch();
    touch("down", spot);
    // One tap in eight is held for up to three seconds.
    wait(chance.below(8) == 0 ? between(0, 3) : 0);
    touch("up", spot);
}

void Toddler::drag() {
    Vec2 finger = somethingToTouch();
    touch("down", finger);
    for (int legs = 1 + chance.below(3); legs > 0; --legs) {
        // Most things ride above the finger.
        const Vec2 goal = somethingToTouch() - Vec2{0, between(0, 45)};
        for (int left = 2 + chance.below(14); left > 0; --left) {
            // Dividing the way left by the steps left gives equal steps that end on the goal. From
            // 0 to 90 in three steps, the finger goes to 30, 60 and 90.
            finger = finger + (goal - finger) / static_cast<float>(left);
            touch("move", finger);
        }
    }
    if (chance.below(10) == 0) {
        command("cancel");
    } else {
        touch("up", finger);
    }
}

void Toddler::scribble() {
    touch("down", somethingToTouch());
    const Vec2 middle = somethingToTouch();
    const float reach = between(10, 140);
    // Between 20 and 179 moves follow one another without a wait, scattered over a square around
    // `middle` and not along a path.
    for (int left = 20 + chance.below(160); left > 0; --left) {
        touch("move", middle + Vec2{between(-reach, reach), between(-reach, reach)});
    }
    touch("up", middle);
}

void Toddler::pawWithBothHands() {
    for (int left = 12; left > 0; --left) {
        // Verb and finger are drawn independently, so a finger may move or lift without having
        // gone down, or go down twice. The cancel at the end takes back whatever is still held.
        touch(chance.pick(std::array{"down", "move", "move", "up"}), somethingToTouch(), chance.below(3));
    }
    command("cancel");
}

void Toddler::pressPanelButtons() {
    for (int left = 1 + chance.below(4); left > 0; --left) {
        // Looked up anew for each press, because the last one may have opened or closed the panel.
        // With no button in sight the back key is pressed instead.
        const std::vector<TreeNode> buttons = game.findAll(onScreen(byPrefix("Setting_")));
        if (buttons.empty() || chance.below(5) == 0) {
            command("back");
        } else {
            const Vec2 spot = chance.pick(buttons).centre();
            touch("down", spot);
            touch("up", spot);
        }
        wait(chance.pick(std::array{0.0F, 0.3F, 1.05F, 1.05F}));
    }
}

void Toddler::interrupt() {
    switch (chance.below(8)) {
    case 0:
        command("background");
        // This tap comes while the game is in the background.
        tap();
        command("foreground");
        break;
    case 1:
        command("context-lost");
        break;
    case 2:
        command(std::string("banner ") + chance.pick(std::array{"84", "99", "99", "-3", "tall"}));
        break;
    case 3:
        command("shot " + shotFile);
        break;
    default:
        // Four draws in eight end here, so the host's answer to sharing often comes when nothing
        // was shared.
        command("shared");
    }
}

bool Toddler::isOnAHub() const {
    return game.scene() == "Phase01_Mainview" || game.scene() == "Phase2_LevelScreen" ||
           game.scene() == "Phase03_Mainview";
}

void Toddler::expectAWayBackToAHub() {
    constexpr float settle = 4;
    // Lets a change of scene that the last whim began come to its end before the first press.
    wait(settle);
    // One press may only close a popup, and the title screen is left by Play.
    for (int presses = 0; presses < 3 && !isOnAHub(); ++presses) {
        command("back");
        if (game.scene() == "HelloWorld" && game.sees("MainScreen_play.png")) {
            const Vec2 play = game.find("MainScreen_play.png").centre();
            touch("down", play);
            touch("up", play);
        }
        wait(settle);
    }
    ASSERT_TRUE(isOnAHub()) << "Stuck in " << game.scene();
    // The level screen has to be silent, while the two maps may keep one loop of their own. A
    // second loop there must have been left over from a scene.
    const bool hasAmbience = game.scene() != "Phase2_LevelScreen";
    EXPECT_LE(engine::audio().loopingEffectCount(), hasAmbience ? 1 : 0) << "in " << game.scene();
}

} // namespace pasture::test
