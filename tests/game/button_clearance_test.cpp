// No button of the panel or the chapter bar reaches over a tool, food or toy that the child must tap. A
// button takes the touch first, so a tap on the rim of an icon under it would leave the scene.
#include "tests/support/play.h"
#include "tests/support/scenes.h"

#include <algorithm>

namespace pasture::test {
namespace {

// What the child must tap in the scenes whose name begins with `scenes`.
struct Tappable {
    const char* scenes;
    std::vector<Query> what;
};

Query containing(const std::string& part) {
    return {"*" + part + "*",
            [part](const TreeNode& node) { return node.file.find(part) != std::string::npos; }};
}

const std::vector<Tappable>& tappables() {
    static const std::vector<Tappable> all{
        {"activity",
         {byPrefix("IN_Tool_Panel_"), byPrefix("Phase2_CatBathView_icon_"),
          byPrefix("Phase2_HenBathView_icon_"), byPrefix("phase3_cowbathicon"), "Phase2_BathView_icon_4.png",
          "Phase3_DonkeyBathView_icon_5.png", "Bud_icon.png", byPrefix("phase2_tractorclean_paneltool"),
          containing("_Food_Panel_"), "phase2shiphaircut_scissor-button.png", "phase3_girlapple_apple.png",
          byPrefix("Phase01View01_fire-wood-")}},
        // The hubs' targets and toys. The clouds drift under every button in turn, and are left out.
        {"hub 1",
         {"Horse_rider.json", "Sheep.json", "cycle_girl_1.json", "Red_Tractor.json", "fisherman.json",
          "duck.json", "Phase01M_before-fire.png", "Phase01M_tent.png", "Phase01M_rymes-tree.png"}},
        {"hub 2",
         {"Character_2.json", "blue tractor.json", "Sheep.json", "pig.json", "horse.json", "Rooster.json",
          "Hen.json", "Donkey.json", "foodCow.json", "dog.json", "Old_Man.json", "ph2_level_clock-close.png",
          "phase2_level_fire-stick.png", "ph2_lvl_horseoff.png", "ph2_lvl_donkey_off.png"}},
        {"hub 3",
         {"Hen.json",
          "Sheep.json",
          "foodCow.json",
          "dog.json",
          "pig.json",
          "Donkey.json",
          "Character_2.json",
          "Rabbit.json",
          "Stair_Girl.json",
          "Ostrich.json",
          "Grand_Pa.json",
          "Squirrel.json",
          "Mouse.json",
          "scooter.json",
          "scarecrow.json",
          "blue tractor_man.json",
          "ph3_lvl_Shower.png",
          "Phase03M_sub-marine.png",
          "Phase03M_grass-obj.png",
          "Phase03M_pavan-chakkipart_wings.png",
          "Phase03M_pavan-chakkipart01.png"}},
    };
    return all;
}

// Where the hubs' layout stands a button so close to a toy that no picture of a size a child can use keeps
// the two apart.
struct Exception {
    const char* scene;
    const char* button;
    const char* toy;
};

constexpr std::array exceptions{
    // The middles of Next and the clock are 21 points apart, less than half their two widths: the arrow
    // would have to be narrower than 17 points, or the clock than 12.
    Exception{"hub 2", nextButton, "ph2_level_clock-close.png"},
    // The middle of Previous lies on the windmill's sails.
    Exception{"hub 3", backButton, "Phase03M_pavan-chakkipart_wings.png"},
};

constexpr std::array buttons{gearButton,
                             homeButton,
                             shareButton,
                             backButton,
                             nextButton,
                             "Setting_sound-on.png",
                             "MainScreen_Vocal on.png",
                             "home.png",
                             "MainScreen_multi.png"};

bool isExcepted(const std::string& scene, const TreeNode& button, const TreeNode& toy) {
    return std::ranges::any_of(exceptions, [&](const Exception& exception) {
        return scene == exception.scene && button.file == exception.button && toy.file == exception.toy;
    });
}

class ButtonClearance : public Play {
protected:
    [[nodiscard]] std::vector<TreeNode> shownButtons() {
        std::vector<TreeNode> shown;
        for (const char* file : buttons) {
            for (const TreeNode& button : findAll(onScreen(file))) {
                shown.push_back(button);
            }
        }
        return shown;
    }

    [[nodiscard]] std::vector<TreeNode> thingsToTap(const std::string& scene) {
        std::vector<TreeNode> things;
        for (const Tappable& tappable : tappables()) {
            if (!scene.starts_with(tappable.scenes)) {
                continue;
            }
            for (const Query& what : tappable.what) {
                for (const TreeNode& thing : findAll(onScreen(what))) {
                    things.push_back(thing);
                }
            }
        }
        return things;
    }
};

TEST_F(ButtonClearance, NoButtonMeetsAnythingThatTheChildMustTap) {
    std::vector<std::string> scenes = everyActivity();
    scenes.insert(scenes.begin(), {"hub 1", "hub 2", "hub 3"});
    for (const std::string& scene : scenes) {
        open(scene);
        // The tools have slid in and the walkers have come into view.
        wait(4);
        const std::vector<TreeNode> things = thingsToTap(scene);
        for (const TreeNode& button : shownButtons()) {
            for (const TreeNode& thing : things) {
                if (!isExcepted(scene, button, thing)) {
                    EXPECT_FALSE(button.box.meets(thing.box))
                        << scene << ": " << button.file << " over " << thing.file;
                }
            }
        }
    }
}

} // namespace
} // namespace pasture::test
