// The whole game in one sitting, by taps alone.
#include "game/app/globals.h"
#include "game/app/routes.h"
#include "tests/support/play.h"

namespace pasture::test {
namespace {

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
        forgetEvents();
        tap(arrow);
        wait(0.8F);
        ASSERT_EQ(all<drive::SceneStarted>().size(), 1) << "on the way to " << expected;
        ASSERT_EQ(RunningPhase, expected);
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
        ASSERT_NO_FATAL_FAILURE(step("Setting_next.png", number));
    }
    EXPECT_FALSE(sees("Setting_next.png"));
    for (int number = routes::activityCount - 1; number >= 1; --number) {
        ASSERT_NO_FATAL_FAILURE(step("Setting_back.png", number));
    }
    EXPECT_FALSE(sees("Setting_back.png"));

    tap("Setting_setting.png");
    wait(1.1F);
    tapAndArrive("Setting_menu.png", "Phase01_Mainview");
    tapAndArrive("Setting_next.png", "Phase2_LevelScreen");
    tapAndArrive("Setting_next.png", "Phase03_Mainview");
    tapAndArrive("Setting_back.png", "Phase2_LevelScreen");
    tapAndArrive("Setting_back.png", "Phase01_Mainview");
    tapAndArrive("Phase01M_rymes-tree.png", "Ryms_P2");
    waitForScene("Phase01_Mainview", 155);
    wait(2);
    tapAndArrive("home.png", "HelloWorld");
    expectNothingMissing();
}

} // namespace
} // namespace pasture::test
