// Tractor cleaning, by touches alone.
#include "tests/game/players/cleaning.h"

#include "engine/audio/audio.h"
#include "engine/services.h"
#include "tests/game/players/copycat.h"

#include <algorithm>

namespace pasture::test::cleaning {

// Plays the cleaning of the harvester with tyre, welder, soap, shower and towel, and tries tools
// out of turn, at rest, or cut off by leaving. A test first has the shared player functions do the
// stages before the one it is about, then handles that tool itself and checks decals, sounds and
// running loops.
class Cleaning : public Play {
protected:
    // The steps run in the order given. They must start with the tyre and skip none, because a
    // tool cannot be taken before its turn.
    void openAndDo(std::initializer_list<void (*)(Play&)> steps) {
        open("activity 9");
        wait(1.6F);
        for (const auto step : steps) {
            step(*this);
        }
    }

    [[nodiscard]] static int loops() { return engine::audio().loopingEffectCount(); }
};

TEST_F(Cleaning, FiveToolsLeaveTheHarvesterReady) {
    open("activity 9");
    playCleaning(*this);
    EXPECT_TRUE(nextButtonPulses());
    for (const char* line : {"LET'S DO WELDING .mp3", "CLEAN THE HARVESTER .mp3", "WASH IT WITH WATER .mp3",
                             "WIPE THE HARVESTER .mp3", largeBurstSound}) {
        EXPECT_EQ(countHeard(line), 1) << line;
    }
    wait(4);
    look("cleaning-end");

    for (const TreeNode& decal : find("blue tractor.json").children) {
        // A decal worn down to an opacity of 3 or less passes as gone; a welded crack, for one,
        // stays visible at 1.
        EXPECT_TRUE(!decal.visible || decal.opacity <= 3) << decal.file;
        // Hidden decals are held to this too.
        EXPECT_TRUE(find("blue tractor.json").box.holds(decal.at)) << decal.file;
    }
    EXPECT_EQ(loops(), 0);
    expectNothingMissing();
    saveScript();
}

TEST_F(Cleaning, OnlyTheToolWhoseTurnItIsCanBeTaken) {
    openAndDo({fitTyre});
    // Drops the sounds of fitting the tyre, so that a tap heard below can only come from a refused
    // tool. The welder is left out of the list, as its turn has come.
    forgetEvents();
    for (const Tool tool : {Tyre, Soap, Shower, Towel}) {
        take(*this, tool);
        up();
    }
    EXPECT_FALSE(heard("tap.mp3"));
}

TEST_F(Cleaning, ARestingTorchBurnsOnUntilItIsLifted) {
    const std::string crack = "phase2_tractorclean_firepartical01.png";
    openAndDo({fitTyre});
    take(*this, Welder);
    wait(0.7F);
    look("cleaning-rings");
    move(fingerForTorchAt(find(crack)));
    // The finger rests without moving, so time alone must wear the crack down.
    wait(3);
    up();
    const int left = find(crack).opacity;
    EXPECT_LT(left, 200);
    wait(2);
    EXPECT_EQ(find(crack).opacity, left);
    EXPECT_EQ(loops(), 0);

    take(*this, Welder);
    move(fingerForTorchAt(find(crack)));
    // Long enough to close this crack, which then stays at 1 however long the torch burns. The
    // next prompt waits for both cracks.
    wait(12);
    EXPECT_EQ(find(crack).opacity, 1);
    EXPECT_FALSE(heard("CLEAN THE HARVESTER .mp3")) << "the other crack is still open";
}

TEST_F(Cleaning, AHeldShowerRinsesEverythingButOnlyFromAbove) {
    openAndDo({fitTyre, weld, soap});
    look("cleaning-foam");
    take(*this, Shower);
    EXPECT_FALSE(sees(gearButton)) << "the panel makes way as soon as the shower is taken";
    // The two heights lie on either side of the limit: at 490 six seconds bring no drop, at 510
    // all 35 come within 4.4 s.
    move(design(0, 490));
    wait(6);
    look("cleaning-held");
    EXPECT_FALSE(sees(dropFile));

    move(design(0, 510));
    wait(4.4F);
    EXPECT_EQ(findAll(onScreen(dropFile)).size(), 35U);
    // The finger is still down, so the shower's loop must end with the rinsing, not with the lift.
    EXPECT_EQ(loops(), 0);
}

TEST_F(Cleaning, CopyingTheHandTakesEachWashingTool) {
    openAndDo({fitTyre, weld});
    for (const auto& [sound, rest] :
         {std::pair{"soap rub.mp3", &soap}, {"shower.mp3", &shower}, {"towel.mp3", &dry}}) {
        forgetEvents();
        copyTheHand(*this);
        EXPECT_TRUE(heard(sound)) << sound;
        up();
        wait(0.5F);
        // Plays the stage to its end, or the hand would not move on to the next tool.
        rest(*this);
    }
}

TEST_F(Cleaning, TheLastDropsAreNotLeftInvisible) {
    openAndDo({fitTyre, weld, soap, shower});
    wait(20);
    // The places are noted once, before wiping, so that the indices keep meaning the same drops.
    const auto drops = findAll(dropFile);
    const auto wipe = [&](std::size_t first, std::size_t last) {
        take(*this, Towel);
        for (std::size_t drop = first; drop <= last; ++drop) {
            move(drops[drop].at - Vec2{0, 12});
        }
        up();
    };
    const auto wetButFaint = [&] {
        return std::ranges::count_if(findAll(dropFile),
                                     [](const TreeNode& drop) { return drop.visible && drop.opacity < 255; });
    };

    // While the first drop is wet, a few still glint.
    wipe(1, 14);
    wait(10);
    // If the first drop had been wiped by accident, the check below would prove nothing about the
    // time before it goes.
    ASSERT_TRUE(findAll(dropFile).front().visible);
    EXPECT_TRUE(waitUntil([&] { return wetButFaint() <= 1; }, 10));

    // With the first drop gone, those still wet must all stand at 255, so that the child can find
    // them.
    wipe(0, 0);
    wait(2.5F);
    EXPECT_TRUE(sees(dropFile));
    EXPECT_EQ(wetButFaint(), 0);
}

TEST_F(Cleaning, TheTorchFallsSilentWithTheScene) {
    openAndDo({fitTyre});
    take(*this, Welder);
    ASSERT_EQ(loops(), 1);
    // Pressed while the torch is still held: no lift comes to end its loop, so leaving the scene
    // must.
    back();
    waitForScene("Phase2_LevelScreen", 2);
    wait(1.5F);
    EXPECT_EQ(loops(), 0);
}

} // namespace pasture::test::cleaning
