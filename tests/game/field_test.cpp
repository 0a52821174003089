// The tractor field work: the order of its passes, its prompt and its engine sound.
#include "tests/game/players/field.h"

#include "engine/audio/audio.h"
#include "engine/services.h"

namespace pasture::test {
namespace {

constexpr const char* ploughPrompt = "IT'S TIME TO PLOUGH FOR NEW CROP.mp3";

// Opens the field before each test body, with no time run yet, so a test must wait about a second
// before its first tap can count.
class Field : public Play {
protected:
    Field() { open("activity 4"); }

    // A tap that is taken makes its own sound, so a rise in that count is the answer. Asking is
    // not free of effect: a strip that accepts the tap also starts its pass.
    bool accepts(Vec2 point) {
        const int taps = countHeard("tap.mp3");
        tap(point);
        return countHeard("tap.mp3") > taps;
    }
};

// The six passes are heard as one run of the first engine sound and five of the second. At the end
// as much grain stands as at the start, and the lower strip takes no seventh.
TEST_F(Field, SixPassesBringTheCropBack) {
    const Query grain = onScreen("P1_V2_grain-tree-01.png");
    const std::size_t crop = findAll(grain).size();
    playField(*this);
    EXPECT_TRUE(nextButtonPulses());
    wait(3);
    look("field-end");

    EXPECT_EQ(findAll(grain).size(), crop);
    EXPECT_FALSE(sees(byPrefix("P1_V2_dry-tree")));
    EXPECT_FALSE(sees(hand));
    EXPECT_FALSE(accepts(lowerStrip));
    EXPECT_EQ(countHeard("tractor 2.mp3"), 1);
    EXPECT_EQ(countHeard("tractor.mp3"), 5);
    EXPECT_EQ(countHeard(ploughPrompt), 1);
    EXPECT_EQ(engine::audio().loopingEffectCount(), 0);
    expectNothingMissing();
    saveScript();
}

TEST_F(Field, ATapCountsOnlyOnTheAwaitedStripOnceTheLastVehicleRests) {
    EXPECT_FALSE(accepts(lowerStrip));
    wait(1);
    // Even passes await the lower strip and odd ones the upper. The strip that comes next still
    // refuses 14.8 seconds after the tap and accepts 1.3 seconds later, so the vehicle comes to
    // rest between 14.8 and 16.1 seconds.
    for (int pass = 0; pass < 6; ++pass) {
        const auto [awaited, other] =
            pass % 2 == 0 ? std::pair{lowerStrip, upperStrip} : std::pair{upperStrip, lowerStrip};
        EXPECT_FALSE(accepts(other)) << pass;
        EXPECT_TRUE(accepts(awaited)) << pass;
        wait(14.8F);
        EXPECT_FALSE(accepts(other)) << pass;
        wait(1.3F);
    }
}

// The second pass is started as early as it can be, 15.1 seconds after the first. Its prompt must
// keep to its own pass: silent for 14 more seconds, until the grain has gone.
TEST_F(Field, AQuickSecondTapDoesNotBringThePloughPromptForward) {
    wait(1.1F);
    tap(lowerStrip);
    wait(15.1F);
    ASSERT_TRUE(accepts(upperStrip));
    wait(14);
    EXPECT_FALSE(heard(ploughPrompt));
    EXPECT_FALSE(sees("P1_V2_grain-tree-01.png"));
    waitToHear(ploughPrompt, 3);
}

TEST_F(Field, AnEngineThatStartsOnTheWayOutDoesNotRunOnInTheHub) {
    open("hub 1");
    wait(2);
    // The hub has looping sounds of its own, so the count is compared with this and not with zero.
    const int loopsOfTheHub = engine::audio().loopingEffectCount();

    open("activity 4");
    wait(1.1F);
    tap(gearButton);
    wait(1.1F);
    tap(lowerStrip);
    tap(homeButton);
    waitForScene("Phase01_Mainview");
    // Forgotten only once the hub is up, so the engine heard below did start after the field was
    // left.
    forgetEvents();
    wait(2);
    EXPECT_TRUE(heard("tractor 2.mp3"));
    EXPECT_EQ(engine::audio().loopingEffectCount(), loopsOfTheHub);
}

} // namespace
} // namespace pasture::test
