// The in-activity panel: the gear, the sound switches, the ways out, and sharing.
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "game/app/demo_class.h"
#include "game/app/globals.h"
#include "tests/game/players/camp.h"
#include "tests/game/players/doctor.h"
#include "tests/game/players/field.h"
#include "tests/support/play.h"
#include "tests/support/scenes.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace pasture::test {
namespace {

// Opens activities with the gear already tapped and checks what the panel then does to scenes,
// sound and motion. Tests read the result from three places: the nodes on screen, the events and
// host calls recorded by the driver, and the game's own globals. A parameterised fixture builds on
// this one: it brings an activity to the brink of a sound, leaves by one of four ways, and then
// goes through the recorded events in order of time. Most waits of 1.1 s let the panel or the gear
// settle before the next touch.
class Panel : public Play {
protected:
    void openTheGearOf(const std::string& activity) {
        open("activity " + activity);
        wait(1.1F);
        tap(gearButton);
        wait(1.1F);
        // Forgotten last, so that later counts of started scenes leave out the opening of the
        // activity itself.
        forgetEvents();
    }
    [[nodiscard]] static std::string sharedPicture() {
        return engine::runningEngine().writablePath("Image_Save.png");
    }
    // How far the first rider in the race is ahead of the last.
    [[nodiscard]] float rivalsLead() {
        // At least one rider must be in the scene, as front and back need a list that is not
        // empty. Two equal readings with time between them mean that the race stands still.
        const std::vector<TreeNode> riders = findAll(byPrefix("Girl_"));
        return riders.front().at.x - riders.back().at.x;
    }
};

TEST_F(Panel, TheGearOpensInItsThreeLayoutsAndClosesAgain) {
    openTheGearOf("6");
    EXPECT_EQ(find(shareButton).at.y, find(gearButton).at.y);
    EXPECT_GT(find(shareButton).box.x, find(homeButton).box.right());

    openTheGearOf("3");
    EXPECT_EQ(find(shareButton).at.x, find(gearButton).at.x);
    // Heights grow upwards, so a top edge lower than the other's bottom edge puts the share button
    // wholly below the home button.
    EXPECT_LT(find(shareButton).box.top(), find(homeButton).box.y);

    openTheGearOf("27");
    EXPECT_GT(find(backButton).box.x, find(shareButton).box.right());
    // Kept while the gear is open, because the back arrow must move into this place once the home
    // button has gone.
    const Vec2 firstPlace = find(homeButton).at;
    tap(gearButton);
    wait(1.1F);
    EXPECT_FALSE(sees(homeButton));
    EXPECT_EQ(find(backButton).at, firstPlace);
}

TEST_F(Panel, TheSoundSwitchesHoldAcrossScenes) {
    openTheGearOf("5");
    tap("Setting_sound-on.png");
    tap("MainScreen_Vocal on.png");
    tap(nextButton);
    wait(3);
    EXPECT_TRUE(has("Setting_sound-off.png"));
    EXPECT_TRUE(has("MainScreen_Vocal-off.png"));
    // Read in the following activity, so this shows that a scene change does not restore the
    // volumes.
    EXPECT_EQ(engine::audio().musicVolume(), 0);
    EXPECT_EQ(engine::audio().effectsVolume(), 0);
}

TEST_F(Panel, HomeLeadsToTheChapterThatTheArrowsHaveCrossedInto) {
    const std::vector<std::array<const char*, 3>> crossings{{"7", nextButton, "Phase2_LevelScreen"},
                                                            {"8", backButton, "Phase01_Mainview"},
                                                            {"18 1", nextButton, "Phase03_Mainview"},
                                                            {"19", backButton, "Phase2_LevelScreen"}};
    for (const auto& [from, arrow, hub] : crossings) {
        openTheGearOf(from);
        tap(arrow);
        wait(3);
        // The key is pressed in the activity behind the arrow. From 7 the arrow leads to 8, so the
        // hub expected is that of the second chapter.
        back();
        EXPECT_EQ(scene(), hub) << from;
    }
}

TEST_F(Panel, HammeringTwoWaysOutChangesSceneOnce) {
    const std::vector<std::pair<const char*, const char*>> pairs{{homeButton, nextButton},
                                                                 {nextButton, homeButton},
                                                                 {backButton, backButton},
                                                                 {nextButton, shareButton}};
    for (const auto& [first, second] : pairs) {
        openTheGearOf("27");
        // Taken before the first tap, so that the hammering can go on at this spot whatever
        // becomes of the button.
        const Vec2 secondSpot = find(second).centre();
        tap(first);
        // Taps and back keys alternate until the first scene change begins, and the clock ends the
        // loop if none comes.
        while (scenesStarted().empty() && now() < 5) {
            tap(secondSpot);
            back();
        }
        wait(3);
        EXPECT_EQ(scenesStarted().size(), 1) << first << " and " << second;
        // One arrow gives 26 or 28. Two steps back counted for one scene change would give 25 and
        // fail here.
        EXPECT_LE(std::abs(RunningPhase - 27), 1);
        EXPECT_THAT(hostCalls(), testing::Not(testing::Contains("SaveImageAndroidJNI")));
    }
}

TEST_F(Panel, EveryActivitySharesAPictureAndComesBackAsItWas) {
    for (const std::string& activity : everyActivity()) {
        open(activity);
        wait(1.1F);
        // Where the gear is hidden at first, one back key has to bring it out before the tap
        // below.
        if (!sees(gearButton)) {
            back();
        }
        tap(gearButton);
        wait(1.1F);
        tap(shareButton);
        EXPECT_THAT(hostCalls(), testing::Contains("SaveImageAndroidJNI")) << activity;
        // A PNG's width and height, 568 and 320, follow its first sixteen bytes.
        const std::string picture = engine::readFile(sharedPicture()).value_or(std::string(24, ' '));
        // Both numbers are stored high byte first: 2 * 256 + 56 is 568, and 256 + 64 is 320. The
        // explicit length of 8 is needed because the text begins with a zero byte. A file that
        // cannot be read gives 24 spaces, which fail the comparison without putting substr out of
        // range.
        EXPECT_EQ(picture.substr(16, 8), std::string("\0\0\x02\x38\0\0\x01\x40", 8)) << activity;
        if (const char* shots = std::getenv("PASTURE_SHOTS")) {
            std::filesystem::copy_file(sharedPicture(), std::string(shots) + "/shared " + activity + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // Without this, the next activity could pass on the picture left by the one before.
        std::filesystem::remove(sharedPicture());
        EXPECT_TRUE(sees(gearButton)) << activity;
        command("shared");
    }
}

TEST_F(Panel, LeavingAFrozenActivityBringsTheSoundBack) {
    open("hub 2");
    openTheGearOf("3");
    tap(shareButton);
    EXPECT_FALSE(engine::audio().isMusicPlaying());
    wait(1.6F);
    back();
    EXPECT_EQ(scene(), "Phase01_Mainview");
    EXPECT_TRUE(engine::audio().isMusicPlaying());
    EXPECT_FALSE(Share_is);

    openTheGearOf("3");
    tap(shareButton);
    open("hub 1");
    EXPECT_TRUE(engine::audio().isMusicPlaying()) << "the host took the scene away";
}

TEST_F(Panel, ARaceStandsStillUntilTheShareEndsAndSwitchedOffMusicCanComeBack) {
    open("hub 2");
    openTheGearOf("3");
    tap("Setting_sound-on.png");
    wait(6);
    tap(shareButton);
    // Taken right after the share begins, so that the trip to the background falls between the two
    // readings.
    const float lead = rivalsLead();
    command("background");
    command("foreground");
    wait(3);
    EXPECT_EQ(rivalsLead(), lead);
    // The share button is tapped twice but sharing ends once, and that one end must be enough to
    // set the race going.
    tap(shareButton);
    command("shared");
    wait(1.1F);
    EXPECT_NE(rivalsLead(), lead);
    tap("Setting_sound-off.png");
    // The music was off when the share began, so the switch has to start it again after the share
    // is over.
    EXPECT_TRUE(engine::audio().isMusicPlaying());
}

TEST_F(Panel, AShareThatFailsFreezesNothing) {
    // The order matters: the second case lasts for the rest of the run, so a case placed after it
    // would have no Java part either. In the first, a folder with something in it takes the
    // picture's name, so no file can be written there.
    const std::vector<std::pair<const char*, std::function<void()>>> failures{
        {"a picture that cannot be saved",
         [] { std::filesystem::create_directories(sharedPicture() + "/in the way"); }},
        // For the rest of this run the game has no Java part at all.
        {"no share sheet", [] { demoClass::connect(nullptr); }},
    };
    for (const auto& [failure, arrange] : failures) {
        SCOPED_TRACE(failure);
        openTheGearOf("3");
        wait(4);
        arrange();
        tap(shareButton);
        EXPECT_THAT(hostCalls(), testing::Not(testing::Contains("SaveImageAndroidJNI")));
        wait(0.2F);
        EXPECT_FALSE(Share_is);
        const float lead = rivalsLead();
        wait(1);
        EXPECT_NE(rivalsLead(), lead) << "the race stands still";
        // The first case leaves a folder that is not empty, which a plain remove would refuse to
        // delete.
        std::filesystem::remove_all(sharedPicture());
    }
}

// A moment at which the activity is about to make a sound, and a way out taken just then.
struct LateSound {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* activity;
    enum class Way { Next, Previous, Home, BackKey } way;
    // Takes the player as an argument because the list of moments is built before any fixture
    // exists.
    std::function<void(Play&)> setOff;
    // All that the activity could start from that moment.
    std::vector<std::string> files;
};

std::vector<LateSound> lateSounds() {
    using enum LateSound::Way;
    // A failed assertion ends only this function, so the test that called it still runs on and
    // tries to leave.
    const auto cream = [](Play& play) {
        Doctor doctor{play};
        doctor.arrive();
        ASSERT_TRUE(doctor.bringToRing(Remedy::Cream));
        play.up();
    };
    const auto injection = [](Play& play) {
        Doctor doctor{play};
        doctor.arrive();
        ASSERT_TRUE(doctor.bringToRing(Remedy::Injection));
        play.up();
    };
    // The hen's second opening line is due at 3 s.
    const auto henSpeaking = [](Play& play) { play.wait(2.5F); };
    const auto tractor = [](Play& play) {
        play.wait(1.1F);
        play.tap(lowerStrip);
    };
    const auto stick = [](Play& play) {
        unrollTent(play);
        play.wait(2);
        const TreeNode first = play.find("phase1_TentView_zoom_stick.png");
        play.down(first.centre());
        play.move(design(519, 350));
        play.slide(tentCorners.front(), 4);
        play.up();
        // The cheer comes as the stick has gone in, which the fade would otherwise cut short.
        play.wait(0.6F);
    };
    const std::vector<std::string> creamSound{"cream.mp3"};
    const std::vector<std::string> tractorSound{"tractor 2.mp3"};
    const std::vector<std::string> cheers{"YES YOU ARE DOING GEAT .mp3", "WELL DONE .mp3", "GOOD JOB .mp3",
                                          "THAT'S PERFECT .mp3"};
    return {
        {"sheepCreamThenNext", "activity 2", Next, cream, creamSound},
        {"roosterCreamThenBackKey", "activity 13 1", BackKey, cream, creamSound},
        {"catCreamThenBackKey", "activity 25 1", BackKey, cream, creamSound},
        {"henInjectionThenNext", "activity 19", Next, injection, {"injection.mp3"}},
        {"henSecondLineThenNext", "activity 19", Next, henSpeaking, {"HE NEEDS OUR HELP .mp3"}},
        {"henInjectionThenPrevious", "activity 19", Previous, injection, {"injection.mp3"}},
        {"tractorThenNext", "activity 4", Next, tractor, tractorSound},
        {"tentStickThenBackKey", "activity 7", BackKey, stick, cheers},
        {"tentStickThenHome", "activity 7", Home, stick, cheers},
    };
}

// The test framework finds this through the namespace of LateSound, and the names of the
// parameterised tests are made from what it prints.
void PrintTo(const LateSound& moment, std::ostream* out) {
    *out << moment.name;
}

class EachWayOut : public Panel, public testing::WithParamInterface<LateSound> {
protected:
    void leave(LateSound::Way way) {
        using enum LateSound::Way;
        switch (way) {
        case Next:
            tap(nextButton);
            break;
        case Previous:
            tap(backButton);
            break;
        case Home:
            tap(homeButton);
            break;
        case BackKey:
            back();
            break;
        }
    }
};

TEST_P(EachWayOut, LeavesNothingOfTheActivityToBeHeard) {
    const LateSound& moment = GetParam();
    open(moment.activity);
    // The home button shows only with the gear open. That is done before the sound is set off, so
    // the waits do not use up the moment.
    if (moment.way == LateSound::Way::Home) {
        wait(1.1F);
        tap(gearButton);
        wait(1.1F);
    }
    moment.setOff(*this);
    // Sounds made while setting the moment up are dropped, so what is left was started by the way
    // out or after it.
    forgetEvents();
    leave(moment.way);
    // This has to stop the test on failure, because the search below dereferences its result and
    // relies on a scene start being there.
    ASSERT_TRUE(waitUntil([&] { return !scenesStarted().empty(); }, 2));
    const double sceneChange = std::ranges::find_if(events(), [](const drive::Event& event) {
                                   return std::holds_alternative<drive::SceneStarted>(event.what);
                               })->seconds;
    wait(4);

    using enum LateSound::Way;
    // The back key makes no click, while each of the three buttons must make exactly one.
    EXPECT_EQ(countHeard("Other button.mp3"), moment.way == BackKey ? 0 : 1);
    bool nextSceneHeard = false;
    for (const drive::Event& event : events()) {
        const auto* sound = std::get_if<drive::SoundStarted>(&event.what);
        if (sound == nullptr) {
            continue;
        }
        EXPECT_THAT(moment.files, testing::Not(testing::Contains(sound->file))) << "at " << event.seconds;
        // Until the new scene starts, the click is the only sound allowed. Afterwards other sounds
        // may come, but still none of the moment's own files.
        if (event.seconds < sceneChange) {
            EXPECT_EQ(sound->file, "Other button.mp3") << "at " << event.seconds << " s, before the change";
        }
        nextSceneHeard = nextSceneHeard || event.seconds >= sceneChange;
    }
    // Every activity speaks as it opens; a hub may be silent.
    if (moment.way == Next || moment.way == Previous) {
        EXPECT_TRUE(nextSceneHeard);
    }
}

INSTANTIATE_TEST_SUITE_P(Panel, EachWayOut, testing::ValuesIn(lateSounds()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace pasture::test
