// A child who takes the blades to one tuft after another.
#include "tests/game/players/shearing.h"

namespace pasture::test {

std::vector<TreeNode> uncutTufts(Play& play) {
    auto tufts = play.findAll(byPrefix("phase2shiphaircut_partical"));
    // Only tufts with a z of 0 count as uncut; the rest would keep playShearing going after the
    // work is done.
    std::erase_if(tufts, [](const TreeNode& tuft) { return tuft.z != 0; });
    return tufts;
}

Vec2 fingerForBladesAt(Vec2 point) {
    return point + design(125, 0) - design(0, 0);
}

void playShearing(Play& play) {
    constexpr int mostSnips = 100;
    play.wait(1.6F);
    play.look("shearing-start");
    play.down(play.find(scissorButtonFile).centre());
    // The tufts are listed again for every snip, as one pass of the blades may cut several. The
    // limit ends the loop if some tuft never goes.
    for (int snip = 0; snip < mostSnips && !uncutTufts(play).empty(); ++snip) {
        const Vec2 finger = fingerForBladesAt(uncutTufts(play).back().at);
        play.slide(finger, 6);
        play.scrub(finger, 7);
        // Counting starts at 0, so this is after the 25th snip.
        if (snip == 24) {
            play.look("shearing-half");
        }
    }
    play.up();
    play.waitToHear(largeBurstSound, 2);
}

} // namespace pasture::test
