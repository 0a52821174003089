// Small children rest a hand on the screen, and the system may take a touch away. Neither presses what lies
// under that finger, a tool in it goes back as at a lift, and the other hand still plays.
#include "tests/game/players/bath.h"
#include "tests/game/players/doctor.h"
#include "tests/game/players/fishing.h"
#include "tests/game/players/race.h"

#include <sstream>

namespace pasture::test {
namespace {

struct Activity {
    const char* name;
    const char* scene;
    void (*play)(Play&);
};

void PrintTo(const Activity& activity, std::ostream* out) {
    *out << activity.name;
}

// Another finger than the one that plays, in the bottom left corner, where no scene has anything to touch.
constexpr Vec2 corner{4, 4};
constexpr int restingFinger = 9;

void putDown(Play& play, Vec2 at) {
    play.command("down " + exactly(at.x) + " " + exactly(at.y) + " " + std::to_string(restingFinger));
}

struct Hand {
    const char* name;
    void (*rest)(Play&);
};

void PrintTo(const Hand& hand, std::ostream* out) {
    *out << hand.name;
}

constexpr Hand inTheCorner{"inTheCorner", [](Play& play) { putDown(play, corner); }};
// Once Previous can be pressed; it must be let go unpressed when the other hand begins.
constexpr Hand onPrevious{"onPrevious", [](Play& play) {
                              play.wait(3);
                              putDown(play, play.find(backButton).centre());
                              play.wait(1);
                          }};
constexpr Hand trembling{"trembling", [](Play& play) { play.trembleAt(corner, restingFinger); }};

class WithAHandResting : public Play, public testing::WithParamInterface<std::tuple<Activity, Hand>> {};

TEST_P(WithAHandResting, IsStillFinishedByTheOtherHand) {
    const auto& [activity, hand] = GetParam();
    open(activity.scene);
    hand.rest(*this);
    activity.play(*this);
    EXPECT_TRUE(nextButtonPulses());
    EXPECT_EQ(scenesStarted().size(), 1);
    expectNothingMissing();
}

INSTANTIATE_TEST_SUITE_P(, WithAHandResting,
                         testing::Combine(testing::Values(Activity{"sheepDoctor", "activity 2", playDoctor},
                                                          Activity{"puppyBath", "activity 22 1", playBath},
                                                          Activity{"race", "activity 3", playRace},
                                                          Activity{"fishing", "activity 5", playFishing}),
                                          testing::Values(inTheCorner, onPrevious, trembling)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

using Cancels = Play;

// A hand rests on a button or a toy until another finger takes over, or the system takes the touch: it is
// let go unpressed, and the button still works at the next tap.
TEST_F(Cancels, AHandLetGoWithoutLiftingPressesNothing) {
    struct Target {
        const char* what;
        const char* scene;
        // When the hand comes down: once the panel can be pressed, or in a hub's first second, before the hub
        // listens, since a hub's buttons and toys act as soon as they are touched.
        float after;
        const char* under;
        const char* pressHeard;
    };
    const std::vector<Target> targets{
        {"Previous", "activity 5", 3, backButton, "Other button.mp3"},
        {"Next", "activity 5", 3, nextButton, "Other button.mp3"},
        {"the gear", "activity 5", 3, gearButton, "Other button.mp3"},
        {"a hub's arrow", "hub 2", 0.2F, nextButton, "Other button.mp3"},
        {"a hub's toy", "hub 2", 0.2F, "ph2_level_clock-close.png", "clock alarm.mp3"},
    };
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"another finger", [&] { tap(corner); }},
        {"the system's cancel", [&] { command("cancel"); }},
    };
    for (const Target& target : targets) {
        for (const auto& [way, letGo] : ways) {
            SCOPED_TRACE(std::string(target.what) + ", " + way);
            open(target.scene);
            wait(target.after);
            const Vec2 under = find(target.under).centre();
            putDown(*this, under);
            wait(1.2F);
            forgetEvents();
            letGo();
            wait(2);
            EXPECT_FALSE(heard(target.pressHeard));
            EXPECT_TRUE(scenesStarted().empty());

            tap(under);
            EXPECT_TRUE(waitToHear(target.pressHeard, 1));
        }
    }
}

// Everything that the screen shows, to tell two moments of a scene apart.
std::string describe(const TreeNode& node) {
    std::ostringstream text;
    text << node.file << node.clip << ' ' << node.box.x << ' ' << node.box.y << ' ' << node.box.width << ' '
         << node.box.height << ' ' << node.opacity << node.shown << '(';
    for (const TreeNode& child : node.children) {
        text << describe(child);
    }
    text << ')';
    return text.str();
}

// A tool in a hand that the system takes goes back as at a lift where the finger last was.
TEST_F(Cancels, LetAToolGoAsALiftDoes) {
    struct Carry {
        const char* what;
        const char* scene;
        void (*pickUp)(Play&);
    };
    const std::vector<Carry> carries{
        {"a doctor's tool", "activity 2",
         [](Play& play) {
             Doctor doctor(play);
             doctor.arrive();
             play.down(doctor.iconOf(Remedy::Cream));
             play.slide(design(500, 400));
         }},
        {"a bath's tool", "activity 22 1",
         [](Play& play) {
             awaitBath(play);
             pickBathTool(play);
             play.slide(design(500, 400));
         }},
        {"the race's knob", "activity 3",
         [](Play& play) {
             play.slide(takeTheKnob(play) + Vec2{30, 0});
         }},
    };
    for (const Carry& carry : carries) {
        SCOPED_TRACE(carry.what);
        std::vector<std::string> after;
        for (const bool cancelled : {false, true}) {
            quit();
            open(carry.scene);
            carry.pickUp(*this);
            wait(0.5F);
            if (cancelled) {
                command("cancel");
            } else {
                up();
            }
            wait(1);
            after.push_back(describe(tree()));
        }
        EXPECT_EQ(after[0], after[1]);
    }
}

// The cutter of a paw's close-up, let go over the close button by a cancel, closes nothing; the paw's nails
// can still be cut and the bath finished.
TEST_F(Cancels, LeaveAPawsCloseUpOpen) {
    open("activity 8");
    awaitBath(*this);
    playBathUpTo(*this, 5);
    useBathTool(*this);
    up();
    ASSERT_TRUE(waitToSee(closeUpButton(), 1.5F));
    wait(0.5F);
    // By its handles, up and round the nails, so that no cut begins on the way.
    const Vec2 closeButton = find(closeUpButton()).centre();
    const Rect cutter = find(zoomCutterFile).box;
    down({cutter.x + cutter.width - 2, cutter.y + cutter.height / 2});
    slide({cutter.x + cutter.width + 40, closeButton.y});
    slide(closeButton);
    look("paw-cutter-cancelled-over-close");
    command("cancel");
    wait(1.6F);
    EXPECT_TRUE(has(closeUpButton()));
    EXPECT_EQ(find(zoomCutterFile).centre(), cutter.centre());
    EXPECT_EQ(findAll(onScreen(longZoomNailFile)).size(), 3);
    playBathCloseUp(*this);
    finishBath(*this);
    EXPECT_TRUE(heard("HA THE KITTY IS ALL CLEAN NOW .mp3"));
}

} // namespace
} // namespace pasture::test
