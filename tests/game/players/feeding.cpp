// A child who feeds the animal each food once.
#include "tests/game/players/feeding.h"

#include <array>

namespace pasture::test {
namespace {

// Read off pictures of the eight views.
constexpr std::array<Vec2, 8> mouths{
    {{207, 160}, {272, 155}, {217, 153}, {272, 176}, {249, 137}, {297, 166}, {336, 159}, {353, 156}}};
// Added to the mouth's place to get the finger's, which puts the finger 33 below the mouth.
constexpr Vec2 belowFood{0, -33};

} // namespace

Vec2 drawnMouth(Play& play) {
    const std::string prefix = "FV_BG_Iphone_V";
    // The character after the prefix is the view's number, and '1' is index 0: V3 gives the third
    // entry, {217, 153}. A number outside 1 to 8 throws instead of reading past the table.
    return mouths.at(play.find(byPrefix(prefix)).file.at(prefix.size()) - '1');
}

TreeNode foodIcon(Play& play, int slot) {
    const std::string ending = "_Food_Panel_" + std::to_string(slot) + ".png";
    return play.find({ending, [ending](const TreeNode& node) { return node.file.ends_with(ending); }});
}

void waitForTheFoods(Play& play) {
    play.wait(2.1F);
}

void offerFood(Play& play, int slot) {
    play.drag(foodIcon(play, slot).centre(), drawnMouth(play) + belowFood, 20);
}

void waitForFoodToReturn(Play& play, int slot) {
    // The icon is looked up afresh at each check, because a node found earlier would keep its old
    // place.
    EXPECT_TRUE(play.waitUntil([&] { return foodIcon(play, slot).onScreen(); }, 10)) << "slot " << slot;
}

void playFeeding(Play& play) {
    waitForTheFoods(play);
    for (int slot = 1; slot <= 5; ++slot) {
        offerFood(play, slot);
        // The next food is offered only once this one is back on the screen.
        waitForFoodToReturn(play, slot);
    }
    play.waitToHear(largeBurstSound, 1);
}

} // namespace pasture::test
