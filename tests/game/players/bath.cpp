// A child who scrubs to and fro and never leaves the screen.
#include "tests/game/players/bath.h"

#include <algorithm>
#include <cmath>

namespace pasture::test {
namespace {

// Forty seconds of scrubbing: no tool may take longer.
constexpr int patience = 2400;
// Bounds the loops over steps, so a bath that never finishes ends in a failed check and not in an
// endless run.
constexpr int mostSteps = 9;

// Row by row, up and down the area, a little differently each time.
Vec2 scrubbingAt(const Rect& area, int move) {
    // Swings between 1 and 0 in straight lines: with 101 moves each way it is 1 at move 0, 0 at
    // move 101 and 1 again at move 202. Scrubbing therefore starts at the area's top right corner.
    const auto toAndFro = [move](float movesEachWay) {
        return std::abs(std::fmod(static_cast<float>(move) / movesEachWay, 2.0F) - 1);
    };
    return {std::clamp(area.x + area.width * toAndFro(13.7F), 4.0F, drive::window.width - 4),
            std::clamp(area.y + area.height * toAndFro(101), 4.0F, drive::window.height - 4)};
}

// Tools ride above the finger, and a bottle pours well to one side of it.
Rect areaToWork(Play& play) {
    const auto holds = [&](const char* tool) {
        return play.has(named(tool)) && play.find(named(tool)).shown;
    };
    const Rect animal = play.find(bathAnimal()).box;
    if (holds("_Soap.png")) {
        return animal;
    }
    if (holds("Shampoo.png")) {
        // With the panel to the left of the animal the finger works 60 to the left, otherwise 60
        // to the right, so that the stream lands on the animal.
        const float side = play.find(named("Panel_back")).at.x < animal.x ? -60 : 60;
        return {animal.x + side, animal.y, animal.width, animal.height};
    }
    if (holds("_Shower.png")) {
        return Rect::around({animal.right(), animal.centre().y + 30}, {40, 40});
    }
    if (holds("_Towel.png")) {
        return {animal.x, animal.y - 20, animal.width, animal.height};
    }
    // Any tool not named above is worked at a ring, which may take a moment to appear.
    play.waitToSee("RoundIndication.png", 1);
    return aroundRing(play.find("RoundIndication.png").at);
}

bool isFinished(Play& play) {
    return play.heard(largeBurstSound);
}

} // namespace

Query named(const std::string& part) {
    return {"*" + part + "*",
            [part](const TreeNode& node) { return node.file.find(part) != std::string::npos; }};
}

Rect aroundRing(Vec2 ring) {
    // The finger stays below and to the right of the ring: for a ring at (300, 200) the area is
    // centred on (314, 166).
    return Rect::around(ring + Vec2{14, -34}, {44, 32});
}

Query bathAnimal() {
    return named(".json");
}

Query bathIcons() {
    return named("icon");
}

Query armedBathIcon() {
    return {"the armed icon",
            [](const TreeNode& node) { return bathIcons().matches(node) && node.opacity == 255; }};
}

Query closeUpButton() {
    return onScreen(named("Button.png"));
}

Query livingGerms() {
    return onScreen(named("_Whole"));
}

void awaitBath(Play& play) {
    play.wait(4.8F);
}

std::string pickBathTool(Play& play) {
    // The file is handed back because the icon may no longer count as armed once its tool is in
    // hand, while its file still finds it.
    const TreeNode icon = play.find(armedBathIcon());
    play.down(icon.centre());
    return icon.file;
}

void workBathTool(Play& play, const std::function<bool()>& enough) {
    // Measured once, so the tool must be in hand already, and an animal that moves later is not
    // followed.
    const Rect area = areaToWork(play);
    for (int move = 0; move < patience; ++move) {
        if (enough()) {
            return;
        }
        play.move(scrubbingAt(area, move));
    }
    ADD_FAILURE() << "Scrubbing gets nowhere at " << play.now() << " s";
}

void useBathTool(Play& play) {
    const std::string icon = pickBathTool(play);
    // The icon has no width while its tool is out, so any other scale means that the tool has left
    // the hand.
    workBathTool(play, [&] { return play.find(icon).scaleX != 0; });
}

void cutZoomNail(Play& play) {
    const auto longNails = [&] { return play.findAll(onScreen(longZoomNailFile)); };
    const std::vector<TreeNode> before = longNails();
    play.down(play.find(zoomCutterFile).centre());
    // The cutter must be held beside the nail for a while before the finger lifts. The list taken
    // beforehand must not be empty, which playBathCloseUp checks.
    play.slide(before.front().centre() + Vec2{40, -24});
    play.wait(1.6F);
    play.up();
    EXPECT_EQ(longNails().size(), before.size() - 1);
}

void playBathCloseUp(Play& play) {
    for (int nail = 0; nail < 3 && play.sees(longZoomNailFile); ++nail) {
        cutZoomNail(play);
    }
    for (int tap = 0; tap < 6 && play.sees(livingGerms()); ++tap) {
        play.tap(livingGerms());
        play.wait(0.2F);
    }
}

void playBathStep(Play& play) {
    // With no icon armed, the bath is waiting for the shower on the wall. The hand shows where to
    // tap, and the step ends when the next icon is armed.
    if (!play.has(armedBathIcon())) {
        play.waitToSee(hand, 2);
        play.tap(play.find(hand).at);
        play.wait(3);
        play.look("wall-shower");
        play.waitToSee(armedBathIcon(), 6);
        return;
    }
    useBathTool(play);
    play.up();
    play.wait(1.1F);
    playBathCloseUp(play);
    play.wait(1.1F);
}

void playBathUpTo(Play& play, int tool) {
    for (int step = 0; step < mostSteps && play.findAll(bathIcons()).at(tool - 1).opacity != 255; ++step) {
        playBathStep(play);
    }
}

void finishBath(Play& play, const std::function<void()>& afterEachStep) {
    for (int step = 0; step < mostSteps && !isFinished(play); ++step) {
        playBathStep(play);
        if (afterEachStep) {
            afterEachStep();
        }
        // No armed icon can mean the wall shower or the end, so the end gets 3 s to show before
        // another step is tried.
        if (!play.has(armedBathIcon())) {
            static_cast<void>(play.waitUntil([&] { return isFinished(play); }, 3));
        }
    }
    EXPECT_TRUE(isFinished(play));
}

void playBath(Play& play) {
    awaitBath(play);
    finishBath(play);
}

} // namespace pasture::test
