// The touches that light the camp fire and pitch the tent.
#include "tests/game/players/camp.h"

namespace pasture::test {
namespace {

// From a nail down to the finger that carries it.
constexpr Vec2 belowNail = design(0, 0) - design(0, 100);

// Carries each of five numbered pieces to its outline.
void carryFive(Play& play, const std::string& pieces, const std::string& outlines) {
    // Pieces and outlines share their numbers: wood-03.png goes to hint-wood03.png.
    for (int number = 1; number <= 5; ++number) {
        const std::string ending = std::to_string(number) + ".png";
        play.drag(play.find(pieces + ending).centre(), play.find(outlines + ending).centre(), 20);
        play.wait(0.5F);
    }
}

// By way of the middle of the tent, so that the piece brushes no other corner.
void carryToCorner(Play& play, Vec2 piece, Vec2 finger) {
    play.down(piece);
    play.move(design(519, 350));
    play.slide(finger, 4);
    play.up();
}

} // namespace

void playCampFire(Play& play) {
    stackWoods(play);
    layStones(play);
    play.look("fire-3-board");
    play.down(play.find("Phase01View01_fire-wood-02.png").centre());
    // Thirty moves run through the six strokes five times, all in the one touch that picked up the
    // stick.
    rubStick(play, 30);
    play.up();
    play.waitToHear("HEY THERE IS FIRE HERE .mp3", 1);
}

void stackWoods(Play& play) {
    play.wait(3.6F);
    play.look("fire-1-start");
    carryFive(play, "Phase01View01_wood-0", "Phase01View01_hint-wood0");
    play.look("fire-2-woods");
}

void layStones(Play& play) {
    carryFive(play, "Phase01View01_stone-0", "Phase01View01_stone-hint--0");
    play.wait(2.5F);
}

void rubStick(Play& play, int moves) {
    // The strokes form a closed round from 490 up to 540, down to 470 and back, so no single move
    // jumps more than 25.
    constexpr std::array<float, 6> strokes{490, 515, 540, 520, 495, 470};
    for (int move = 0; move < moves; ++move) {
        play.move(design(strokes[move % strokes.size()], 271));
    }
}

// The stages must run in this order, as each works on what the one before has left on screen.
void playTent(Play& play) {
    unrollTent(play);
    insertSticks(play);
    setNails(play);
    hammerNails(play);
    liftTent(play);
    layBedding(play);
}

void unrollTent(Play& play) {
    play.wait(3.6F);
    // The ring is looked for afresh on each tap, so it may move as the tent unrolls.
    for (int tap = 1; tap <= 3; ++tap) {
        play.wait(0.8F);
        play.look("tent-1-roll" + std::to_string(tap));
        play.tap("RoundIndication.png");
    }
    play.wait(0.8F);
    play.look("tent-1-roll4");
}

void insertSticks(Play& play) {
    play.wait(2);
    play.look("tent-2-sticks1");
    // Listed once, before any stick has moved, so each start is its resting place. Stick i goes to
    // corner i, and a fifth stick would make at throw.
    const std::vector<TreeNode> sticks = play.findAll("phase1_TentView_zoom_stick.png");
    for (std::size_t i = 0; i < sticks.size(); ++i) {
        carryToCorner(play, sticks[i].centre(), tentCorners.at(i));
        play.wait(1.2F);
        if (i == 1) {
            play.look("tent-2-sticks2");
        }
    }
}

void setNails(Play& play) {
    play.wait(1);
    play.look("tent-3-nails");
    const std::vector<TreeNode> nails = play.findAll(onScreen("phase1_TentView_zoom_nail_1.png"));
    for (std::size_t i = 0; i < nails.size(); ++i) {
        play.wait(0.5F);
        // The finger stops 100 design units below the corner, so that the nail it carries, and not
        // the finger, meets the corner.
        carryToCorner(play, nails[i].centre(), tentCorners.at(i) + belowNail);
    }
}

void hammerNails(Play& play) {
    for (std::size_t i = 0; i < tentCorners.size(); ++i) {
        play.wait(0.5F);
        play.look("tent-4-hammer" + std::to_string(i));
        play.wait(1.7F);
        // The hammer is found again for each corner, since it need not lie where it lay before the
        // last strike. The waits above give it 1.7 s after the picture to be ready.
        carryToCorner(play, play.find("phase1_TentView_zoom_hummer.png").centre(), tentCorners[i]);
    }
}

void liftTent(Play& play) {
    play.waitToSee("phase1_TentView_tent-ani-05.png", 3);
    play.wait(1.5F);
    play.look("tent-5-lift0");
    // One touch lifts the whole tent. The finger pauses for a picture at 280, 380 and 480 and is
    // raised only after the last.
    play.down(design(540, 200));
    for (const int height : {280, 380, 480}) {
        play.slide(design(540, static_cast<float>(height)));
        play.look("tent-5-lift" + std::to_string(height));
    }
    play.up();
}

void layBedding(Play& play) {
    play.wait(4);
    play.look("tent-6-bedding");
    play.drag(play.find("phase1_TentView_bedsheet_1.png").centre(), design(546, 245), 60);
    // The closing burst is the sign that the bedding has been accepted, so a drag that misses
    // fails here.
    play.waitToHear(largeBurstSound, 3);
}

} // namespace pasture::test
