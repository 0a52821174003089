// A child who takes each tool to whatever is left for it.
#include "tests/game/players/cleaning.h"

namespace pasture::test::cleaning {
namespace {

// Subtracting the converted origin leaves a pure displacement, so the result can be added to any
// place that is already converted.
constexpr Vec2 offset(float x, float y) {
    return design(x, y) - design(0, 0);
}

void lift(Play& play) {
    play.up();
    play.wait(0.5F);
}

// Rubs at every decal in turn, with the finger at `grip` from it.
void visit(Play& play, const Query& decals, Vec2 grip, int moves) {
    // The list is made once, before the first rub, so decals that come or go meanwhile don't
    // change the round.
    for (const TreeNode& decal : play.findAll(decals)) {
        play.slide(decal.at + grip, 4);
        play.scrub(decal.at + grip, moves);
    }
}

Query foam() {
    return byPrefix("phase2_tractorclean_soap");
}

} // namespace

void take(Play& play, Tool tool) {
    // The enum value is part of the icon's file name: Welder is 2 and gives paneltool2.png, so the
    // order of Tool must match the icons.
    play.down(play.find("phase2_tractorclean_paneltool" + std::to_string(tool) + ".png").centre());
}

Vec2 fingerForTorchAt(const TreeNode& crack) {
    return crack.at + offset(-95, -125);
}

void fitTyre(Play& play) {
    take(play, Tyre);
    play.slide(play.find("phase2_tractorclean_front-tyre-glow.png").centre(), 20);
    lift(play);
}

void weld(Play& play) {
    take(play, Welder);
    // The finger stays down from one crack to the next, since only the lift at the end lets the
    // torch go.
    for (const TreeNode& crack : play.findAll(byPrefix("phase2_tractorclean_firepartical"))) {
        play.slide(fingerForTorchAt(crack));
        play.scrub(fingerForTorchAt(crack), 25);
        // Taken after 25 of the crack's 55 rubbing moves, to show it in the middle of the work.
        play.look("cleaning-" + crack.file);
        play.scrub(fingerForTorchAt(crack), 30);
    }
    lift(play);
}

void soap(Play& play) {
    take(play, Soap);
    visit(play, byPrefix("phase2_tractorclean_Dirt"), {}, 3);
    play.look("cleaning-soap");
    // Foam is looked up only after the dirt has been rubbed, so foam that the first round brings
    // out is found too.
    visit(play, foam(), offset(0, 30), 5);
    lift(play);
}

void shower(Play& play) {
    take(play, Shower);
    play.slide(design(350, 450), 40);
    play.look("cleaning-shower");
    visit(play, foam(), offset(-220, -25), 4);
    lift(play);
}

void dry(Play& play) {
    take(play, Towel);
    play.slide(design(400, 560));
    play.look("cleaning-towel");
    visit(play, dropFile, offset(0, -30), 1);
    lift(play);
}

} // namespace pasture::test::cleaning

namespace pasture::test {

void playCleaning(Play& play) {
    play.wait(2.3F);
    play.look("cleaning-start");
    // The towel is left out of the loop so that the wait for the closing voice starts right after
    // its lift, without the two seconds' pause.
    for (const auto step : {cleaning::fitTyre, cleaning::weld, cleaning::soap, cleaning::shower}) {
        step(play);
        // To hear what is next.
        play.wait(2);
    }
    cleaning::dry(play);
    play.waitToHear("YES THE HARVESTER IS READY .mp3", 2);
}

} // namespace pasture::test
