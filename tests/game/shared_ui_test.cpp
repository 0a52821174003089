// What the activities share: the hint hand, bursts, sprites on bones, entry effects and timed sounds.
#include "engine/scene/director.h"
#include "engine/skeleton/pose.h"
#include "game/ui/action_effects.h"
#include "game/ui/hint_animation.h"
#include "game/ui/particle_setup.h"
#include "game/ui/skeleton_sprite.h"
#include "game/ui/timed_actions.h"
#include "tests/support/play.h"

namespace pasture::test {
namespace {

// Tries the shared pieces one at a time on an empty stage. The fixture lets the game make one step
// and then replaces its scene with a bare one, so that little besides the test's own nodes is on
// show. A test stages a node, sets it going, lets game time pass and compares positions, sizes or
// sounds with what the chosen delay should have given by then.
class SharedUi : public Play {
protected:
    SharedUi() {
        tick();
        director().showNow(make<Scene>());
    }

    template <class Kind>
    static Kind& stage(std::shared_ptr<Kind> node) {
        // The scene takes over the pointer, so the reference holds only while the node stays in
        // that scene.
        return director().runningScene()->add(std::move(node));
    }
};

TEST_F(SharedUi, TheHandShowsAgainAfterADelayedBlinkWasCutShort) {
    constexpr Vec2 from{100, 100};
    constexpr Vec2 to{200, 100};
    HintAnimation& hints = stage(HintAnimation::create());
    const std::vector<std::function<void()>> laterHints{
        [&] { hints.BlinkHint(to); },
        [&] { hints.OneWayHintAnimation(0, from, to, 5, 1); },
        [&] { hints.TwoWayHintAnimation(0, from, to, 5, 1); },
    };
    for (const auto& showHint : laterHints) {
        // With a delay of one second the hand still has no size after half a second, which is the
        // state that HideHint() then cuts short.
        hints.BlinkHint(from, 1);
        wait(0.5F);
        EXPECT_EQ(hints.IndicationHand().box().width, 0);
        hints.HideHint();
        showHint();
        // By now 1.1 seconds have passed since the delayed blink was asked for. The hand has to
        // show for the later hint, and a hand left at no size would fail the check of its width.
        wait(0.6F);
        EXPECT_TRUE(sees(hand));
        EXPECT_GT(hints.IndicationHand().box().width, 20);
    }
}

TEST_F(SharedUi, WaitingBurstsTakeTheLaterKindAndLeaveNothingBehind) {
    ParticleSetup& bursts = stage(ParticleSetup::create());
    bursts.ShowParticle(false, {10, 10}, 0.5F);
    bursts.ShowParticle(true, {20, 20}, 0.2F);
    wait(0.6F);
    // Both bursts have begun by 0.6 seconds, and both have the kind of the second call, although
    // the first asked for the other.
    EXPECT_EQ(findAll("PhaseCompleteParticle.plist").size(), 2);
    bursts.ShowParticle(false, {10, 10}, 0);
    tick();
    EXPECT_EQ(find("Tool_Completion_Particle.plist").at, (Vec2{10, 10}));
    // Spent bursts have to remove themselves, or the node would gather children with each use.
    EXPECT_TRUE(waitUntil([&] { return bursts.children().empty(); }));
}

TEST_F(SharedUi, ASpriteKeepsUpWithItsBoneAndWithoutOneStaysWhereItIs) {
    constexpr Vec2 offset{10, -5};
    Skeleton& fisherman = stage(make<Skeleton>("fisherman"));
    CCSkeletonSprite& rider = CCSkeletonSprite::create("blue_bubble.png", fisherman);
    rider.AttachBone("fishing rope", offset);
    // With scaling off, following the bone must leave the scale of 3 alone.
    rider.CanUpdateScaling(false);
    rider.setScale(3);
    CCSkeletonSprite& stray = CCSkeletonSprite::create("blue_bubble.png", fisherman);
    stray.AttachBone("no such bone", offset);
    stray.setPosition({7, 7});

    const Vec2 atRest = rider.GetBone()->worldPosition;
    fisherman.play("rolling stand happy");
    wait(0.3F);
    // If the bone had not moved, the next check would also pass for a sprite that was placed once
    // and never followed.
    ASSERT_NE(rider.GetBone()->worldPosition, atRest);
    EXPECT_EQ(rider.position(), rider.GetBone()->worldPosition + offset);
    EXPECT_EQ(rider.scale(), (Vec2{3, 3}));
    EXPECT_EQ(stray.position(), (Vec2{7, 7}));
}

TEST_F(SharedUi, EachEffectWaitsAndEndsWhereItShould) {
    struct Case {
        ActionEffects kind;
        Vec2 whileWaiting;
        Vec2 atTheEnd;
        float scale = 1;
    };
    constexpr Vec2 home{50, 60};
    // Entries wait 480 to the left or 320 above their home and exits end as far to the right or
    // below: 50 - 480 is -430, and 60 + 320 is 380.
    for (const Case& effect : {
             Case{ActionEffects::EntryFromLeft, {-430, 60}, home},
             Case{ActionEffects::EntryFromTop, {50, 380}, home},
             Case{ActionEffects::ExitToRight, home, {530, 60}},
             Case{ActionEffects::ExitToBottom, home, {50, -260}},
             Case{ActionEffects::PopBig, home, home, DS},
             Case{ActionEffects::Shake, home, home},
         }) {
        SCOPED_TRACE(static_cast<int>(effect.kind));
        Node& node = stage(make<Node>());
        node.setPosition(home);
        CCActionEffects::CCEntryAction(node, 0.2F, 1, effect.kind);
        // The effect waits one second and then takes 0.2. At 0.9 it must not have begun, and at
        // 1.5 it must be over.
        wait(0.9F);
        EXPECT_EQ(node.position(), effect.whileWaiting);
        wait(0.6F);
        EXPECT_EQ(node.position(), effect.atTheEnd);
        EXPECT_EQ(node.scale().x, effect.scale);
    }
}

TEST_F(SharedUi, ATimedSoundIsCutWhenItsTimeIsUpOrItsNodeGoes) {
    for (const bool removed : {false, true}) {
        // Effects are numbered in the order in which they start.
        const EffectId motor = playButtonSound() + 1;
        Node& node = stage(make<Node>());
        node.run(CCSoundAction::create("tractor 2.mp3", 1));
        wait(0.5F);
        EXPECT_TRUE(audio().isPlaying(motor));
        if (removed) {
            node.removeFromParent();
        } else {
            // Brings the sound to its full second, while the other round takes the node away at
            // the half.
            wait(0.5F);
        }
        EXPECT_FALSE(audio().isPlaying(motor)) << removed;
    }
}

} // namespace
} // namespace pasture::test
