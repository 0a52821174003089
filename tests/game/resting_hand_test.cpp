// Small children rest a hand on the screen: a finger that lies in a corner from the start keeps no activity
// from its finish.
#include "tests/game/players/bath.h"
#include "tests/game/players/doctor.h"
#include "tests/game/players/race.h"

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
constexpr const char* restingFinger = "4 4 9";

class WithAHandResting : public Play, public testing::WithParamInterface<Activity> {};

TEST_P(WithAHandResting, IsStillFinishedByTheOtherHand) {
    open(GetParam().scene);
    command(std::string("down ") + restingFinger);
    GetParam().play(*this);
    EXPECT_TRUE(nextButtonPulses());
    expectNothingMissing();
}

INSTANTIATE_TEST_SUITE_P(, WithAHandResting,
                         testing::Values(Activity{"sheepDoctor", "activity 2", playDoctor},
                                         Activity{"puppyBath", "activity 22 1", playBath},
                                         Activity{"race", "activity 3", playRace}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace pasture::test
