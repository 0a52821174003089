// The whole game in one sitting, by taps alone.
#include "game/app/globals.h"
#include "game/app/routes.h"
#include "tests/support/play.h"

namespace pasture::test {
namespace {

// Walks the game up and down by its arrows, then through its hubs. The arrow steps demand exactly
// one scene change, the right phase and the right level, while the hub steps tap a picture and
// wait for a named scene. Each arrow step ends by clearing the opening hint, so the next arrow can
// be tapped.
class Journey : public Play {
protected:
    // The ride opens on a hint that hides the panel until it is closed.
    void settleIn() {
        wait(2);
        if (RunningPhase == 1) {
            tap(design(900, 680));
            wait(1);
        }
    }

    void step(const char* arrow, int expected) {
        // Scenes count only from here on, so a tap that starts two scenes fails the step.
        forgetEvents();
        tap(arrow);
        wait(0.8F);
        ASSERT_EQ(scenesStarted().size(), 1) << "on the way to " << expected;
        ASSERT_EQ(RunningPhase, expected);
        // One plus the chapter borders passed: 7 gives 1, 8 and 18 give 2, 19 gives 3.
        EXPECT_EQ(Running_Level, 1 + (expected > 7) + (expected > 18)) << expected;
        settleIn();
    }

    void tapAndArrive(const char* file, const char* sceneClass) {
        tap(file);
        waitForScene(sceneClass, 2);
        wait(3);
    }
};

TEST_F(Journey, FromTheLaunchThroughAllActivitiesEachHubAndTheSingAlong) {
    waitForScene("HelloWorld");
    wait(3);
    tapAndArrive("MainScreen_play.png", "Phase01_Mainview");
    wait(3);
    tap("Horse_rider.json");
    waitForScene("phase1_horseriding");
    settleIn();

    for (int number = 2; number <= routes::activityCount; ++number) {
        // A failed assertion leaves only step itself, so the wrapper is needed to end the walk
        // too.
        ASSERT_NO_FATAL_FAILURE(step(nextButton, number));
    }
    EXPECT_FALSE(sees(nextButton));
    for (int number = routes::activityCount - 1; number >= 1; --number) {
        ASSERT_NO_FATAL_FAILURE(step(backButton, number));
    }
    EXPECT_FALSE(sees(backButton));

    tap(gearButton);
    wait(1.1F);
    tapAndArrive(homeButton, "Phase01_Mainview");
    tapAndArrive(nextButton, "Phase2_LevelScreen");
    tapAndArrive(nextButton, "Phase03_Mainview");
    tapAndArrive(backButton, "Phase2_LevelScreen");
    tapAndArrive(backButton, "Phase01_Mainview");
    tapAndArrive("Phase01M_rymes-tree.png", "Ryms_P2");
    waitForScene("Phase01_Mainview", 155);
    wait(2);
    tapAndArrive("home.png", "HelloWorld");
    expectNothingMissing();
}

} // namespace
} // namespace pasture::test
