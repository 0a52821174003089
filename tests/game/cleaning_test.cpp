// Tractor cleaning, by touches alone.
#include "tests/game/players/cleaning.h"

#include "engine/audio/audio.h"
#include "engine/services.h"

namespace pasture::test::cleaning {

class Cleaning : public Play {
protected:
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
                             "WIPE THE HARVESTER .mp3", "particle 2.mp3"}) {
        EXPECT_EQ(countHeard(line), 1) << line;
    }
    wait(4);
    look("cleaning-end");

    for (const TreeNode& decal : find("blue tractor.json").children) {
        EXPECT_TRUE(!decal.visible || decal.opacity <= 3) << decal.file;
        EXPECT_TRUE(find("blue tractor.json").box.holds(decal.at)) << decal.file;
    }
    EXPECT_EQ(loops(), 0);
    expectNothingMissing();
    saveScript();
}

TEST_F(Cleaning, OnlyTheToolWhoseTurnItIsCanBeTaken) {
    openAndDo({fitTyre});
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
    wait(3);
    up();
    const int left = find(crack).opacity;
    EXPECT_LT(left, 200);
    wait(2);
    EXPECT_EQ(find(crack).opacity, left);
    EXPECT_EQ(loops(), 0);

    take(*this, Welder);
    move(fingerForTorchAt(find(crack)));
    wait(12);
    EXPECT_EQ(find(crack).opacity, 1);
    EXPECT_FALSE(heard("CLEAN THE HARVESTER .mp3")) << "the other crack is still open";
}

TEST_F(Cleaning, AHeldShowerRinsesEverythingButOnlyFromAbove) {
    openAndDo({fitTyre, weld, soap});
    look("cleaning-foam");
    take(*this, Shower);
    move(design(0, 490));
    wait(6);
    look("cleaning-held");
    EXPECT_FALSE(sees(dropFile));

    move(design(0, 510));
    wait(4.4F);
    EXPECT_EQ(findAll(onScreen(dropFile)).size(), 35U);
    EXPECT_EQ(loops(), 0);
}

TEST_F(Cleaning, TheLastDropsShowOnceTheGlintingIsOver) {
    openAndDo({fitTyre, weld, soap, shower});
    wait(20);
    take(*this, Towel);
    const auto drops = findAll(dropFile);
    for (std::size_t drop = 0; drop < 15; ++drop) {
        move(drops[drop].at - Vec2{0, 12});
    }
    up();
    wait(10);

    auto wet = findAll(dropFile);
    std::erase_if(wet, [](const TreeNode& drop) { return !drop.visible; });
    ASSERT_FALSE(wet.empty());
    for (const TreeNode& drop : wet) {
        EXPECT_EQ(drop.opacity, 255);
    }
}

TEST_F(Cleaning, TheTorchFallsSilentWithTheScene) {
    openAndDo({fitTyre});
    take(*this, Welder);
    ASSERT_EQ(loops(), 1);
    back();
    waitForScene("Phase2_LevelScreen", 2);
    wait(1.5F);
    EXPECT_EQ(loops(), 0);
}

} // namespace pasture::test::cleaning
