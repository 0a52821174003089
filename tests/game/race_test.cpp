// The cycle race: won, lost, steered, interrupted and shared.
#include "tests/game/players/race.h"

#include "engine/audio/audio.h"
#include "engine/services.h"

namespace pasture::test {
namespace {

constexpr const char* player = "Girl_2_Cycle_Body.json";
constexpr const char* opponent = "Girl_1_Cycle_Body.json";

// Ways to push the knob.
constexpr Vec2 forward{8, 0};
constexpr Vec2 forwardAndUp{8, 5};
constexpr Vec2 backward{-8, 0};

class Race : public Play {
protected:
    // Every test starts with the race freshly opened; those that try several cases open it again
    // for each.
    Race() { open("activity 3"); }

    // In design units.
    Vec2 placeOf(const char* rider) {
        // Scales a place on a 480 by 320 screen up to 1024 by 768: (240, 160) becomes (512, 384).
        const Vec2 point = find(rider).position;
        return {point.x * 1024 / 480, point.y * 768 / 320};
    }
    float distanceIn(float seconds, const char* rider) {
        const float from = placeOf(rider).x;
        wait(seconds);
        return placeOf(rider).x - from;
    }
};

TEST_F(Race, SteadyPedallingWinsAndTheBoardLeadsToTheHub) {
    playRace(*this);
    wait(1);
    look("race-won");
    EXPECT_TRUE(sees(byText("YOU WIN")));
    EXPECT_TRUE(nextButtonPulses());
    EXPECT_EQ(engine::audio().loopingEffectCount(), 0);
    saveScript();

    // Long enough for a late loss to be announced after the win, which must not happen.
    wait(15);
    EXPECT_FALSE(heard("OH YOU LOOSE .mp3"));
    tap("horseriding_menu.png");
    waitForScene("Phase01_Mainview", 1);
    expectNothingMissing();
}

TEST_F(Race, StandingStillLosesAndTheBoardLeadsToANewRound) {
    waitToHear("OH YOU LOOSE .mp3", 60);
    EXPECT_NEAR(now(), 52.2, 0.1);
    wait(1);
    look("race-lost");
    EXPECT_TRUE(sees(byText("YOU LOST")));

    tap("horseriding_reply.png");
    wait(2);
    // Without this the start signal of the lost round would still count as heard, and takeTheKnob
    // would not wait for the new one.
    forgetEvents();
    EXPECT_FALSE(has(byText("YOU LOST")));
    playRace(*this);
    expectNothingMissing();
}

TEST_F(Race, MudSlowsTheLaneThatItLiesInAndHumpsTiltTheBicycle) {
    struct Lane {
        Vec2 push;
        float y;
        float mudX;
    };
    // Each lane has its own push, the height where the rider must end up and the place of its mud.
    for (const Lane lane : {Lane{{8, -5}, 200, 700}, Lane{forwardAndUp, 292, 1100}}) {
        open("activity 3");
        move(takeTheKnob(*this) + lane.push);
        wait(1.6F);
        std::vector<float> slowAt;
        std::set<float> tilts;
        // The time limit ends the loop if she never gets that far.
        while (placeOf(player).x < 1950 && now() < 20) {
            // Less than 5 units in a sixtieth of a second is under 300 a second, which counts as
            // slowed.
            if (distanceIn(1.0F / 60, player) < 5) {
                slowAt.push_back(placeOf(player).x);
            }
            tilts.insert(find(player).rotation);
        }
        EXPECT_NEAR(placeOf(player).y, lane.y, 0.01);
        ASSERT_FALSE(slowAt.empty());
        // Her front wheel is ahead of her.
        EXPECT_GT(slowAt.front(), lane.mudX - 110);
        EXPECT_LT(slowAt.back(), lane.mudX);
        // The set holds each angle once, so all three must occur and no angle between them may.
        EXPECT_EQ(tilts, (std::set<float>{-5, 0, 5}));
        up();
    }
}

TEST_F(Race, TheRoadFillsTheWindowAndTheHeadsStayOnAllTheWay) {
    move(takeTheKnob(*this) + forward);
    while (!heard("cheer sound.mp3") && now() < 60) {
        float coveredTo = 0;
        for (const TreeNode& road : findAll(onScreen("Phase4_Road.png"))) {
            // Pieces are taken from left to right, and each must begin where the covered part ends
            // or before it. A gap wider than the tiny tolerance fails.
            ASSERT_LT(road.box.x, coveredTo + 0.001F) << now();
            ASSERT_NEAR(road.box.y, 0, 0.01);
            coveredTo = road.box.right();
        }
        ASSERT_GE(coveredTo, drive::window.width) << now();
        ASSERT_EQ(find("Girl_2_Cycle_Head.json").at, find(player).at);
        wait(0.5F);
    }
}

// Until the start the child sees all of her bicycle, and the other girl's face is clear of the way back.
TEST_F(Race, BothGirlsAreInSightAtTheStartLine) {
    while (now() < 6.6) {
        for (const char* half : {player, "Girl_2_Cycle_Head.json"}) {
            ASSERT_GE(find(half).box.x, 0) << half << " at " << now();
        }
        ASSERT_FALSE(find("Girl_1_Cycle_Head.json").box.meets(find("Setting_back.png").box)) << now();
        wait(0.5F);
    }
}

TEST_F(Race, TheRideInEndsInTheMiddleAndGoesNoFurtherWithoutAPush) {
    // Both gestures end with a push backward, and the second goes forward twice, so changes of
    // direction are tried as well.
    const std::vector<std::vector<Vec2>> gestures{{forward, backward},
                                                  {forward, backward, forwardAndUp, backward}};
    for (const std::vector<Vec2>& pushes : gestures) {
        open("activity 3");
        const Vec2 rest = takeTheKnob(*this);
        for (const Vec2 push : pushes) {
            move(rest + push);
            wait(0.2F);
        }
        wait(3);
        // Half of the 1024 units of width.
        EXPECT_NEAR(placeOf(player).x, 512, 1);
        move(rest + forward);
        EXPECT_GT(distanceIn(1, player), 400);
        up();
        // Compared exactly: with the finger lifted she must not roll on at all.
        EXPECT_EQ(distanceIn(1, player), 0);
    }
}

TEST_F(Race, ALossDuringTheRideInStands) {
    // Standing still loses at about 52.2 seconds, so this leaves under two seconds of riding
    // before the loss.
    wait(50.5F);
    move(takeTheKnob(*this) + forward);
    waitToHear("OH YOU LOOSE .mp3", 3);
    // The knob is still held forward here, so it is the loss that keeps her in place.
    EXPECT_EQ(distanceIn(40, player), 0);
    EXPECT_TRUE(sees(byText("YOU LOST")));
    EXPECT_EQ(engine::audio().loopingEffectCount(), 0);
}

TEST_F(Race, ASharePausesTheRaceUntilTheSheetCloses) {
    move(takeTheKnob(*this) + forward);
    wait(3);
    up();
    tap(gearButton);
    wait(1.1F);
    tap(shareButton);
    // The opponent rides without any touch, so only a pause can keep her still for a minute.
    EXPECT_EQ(distanceIn(60, opponent), 0);
    look("race-shared");

    command("shared");
    wait(0.2F);
    // Back at 360 units in one second, with no jump to make up for the time that the sheet was
    // open.
    EXPECT_NEAR(distanceIn(1, opponent), 360, 1);
    playRace(*this);
}

} // namespace
} // namespace pasture::test
