// The headless host: its commands and events, the program around them, and the replay of a play-through.
#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/io/files.h"
#include "engine/scene/label.h"
#include "engine/services.h"
#include "game/app/demo_class.h"
#include "hosts/common/folders.h"
#include "tests/support/input_recorder.h"
#include "tests/support/play.h"
#include "tests/support/shell.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>
#include <sstream>

namespace pasture::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Tests the headless host from outside and from inside. The program tests write commands to a
// file, feed it to the built program as standard input and read the JSON events it prints, one to
// a line. The fixture tests give commands within the test process and look at the recorder, the
// node tree and the collected events. Time is simulated in ticks of a sixtieth of a second, which
// lets the tests expect exact times. The last test covers the script that is kept of a
// play-through.
ShellResult runProgram(const std::string& input, const std::string& arguments = "") {
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/commands.txt";
    EXPECT_TRUE(engine::replaceFile(file, input));
    return shell("'" PASTURE_DRIVE "' --assets '" PASTURE_ASSETS "' " + arguments + " < '" + file + "'");
}

// Every line must be an event.
int countEvents(const std::string& output, const char* kind) {
    int count = 0;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        rapidjson::Document event;
        // A failed parse leaves the document null, and the flag makes bytes that are not UTF-8
        // fail too. That matters when a bad command is echoed in an error event.
        event.Parse<rapidjson::kParseValidateEncodingFlag>(line.c_str());
        // The object check must come first, because HasMember may be asked only of an object.
        const bool wellFormed = event.IsObject() && event.HasMember("event") && event.HasMember("t");
        EXPECT_TRUE(wellFormed) << line;
        count += wellFormed && event["event"] == kind ? 1 : 0;
    }
    return count;
}

TEST(DriveProgram, LaunchesInTheGivenLanguageAndAnswersEachCommand) {
    // The input mixes a comment, an empty line, leading spaces, a carriage return and a last line
    // without a line end. Only the three real commands may answer with done.
    const ShellResult run = runProgram("# a comment\n\n  wait 0.25\r\ntree\nback", "--language fr");
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.output, HasSubstr(R"({"event":"host","method":"call_multilang","args":["19"],"t":0.0})"));
    EXPECT_THAT(run.output, HasSubstr(R"({"event":"scene","class":"SplashScreen","t":0.0})"));
    EXPECT_THAT(run.output, HasSubstr(R"("children":[{"class":"SplashScreen","x":44,"y":0,)"));
    // The wait of 0.25 s is 15 ticks and the final time is 16 / 60 = 0.2667, so one tick passes
    // beyond the wait.
    EXPECT_THAT(run.output, EndsWith("{\"event\":\"done\",\"t\":0.2667}\n"));
    EXPECT_EQ(countEvents(run.output, "done"), 3);
}

TEST(DriveProgram, ReportsEachBadCommandAndGoesOn) {
    // Unknown words, missing, surplus and unusable arguments. The second entry holds a quote, a
    // byte that is not UTF-8 and a backslash, all of which the error event must turn into valid
    // JSON.
    const std::vector<std::string> bad{
        "dance",
        "\"\xff\\",
        "wait",
        "wait -1",
        "wait nan",
        "wait 1e30",
        "wait 1 2",
        "down 1",
        "move 1 x",
        "up 1 2 thumb",
        "open",
        "open hub 4",
        "open hub",
        "open activity 29",
        "open activity 5 2",
        "open title 1",
        "tree now",
        "shot",
        "shot /dev/null/x.png",
    };
    std::string input;
    for (const std::string& line : bad) {
        input += line + "\n";
    }
    const ShellResult run = runProgram(input + "wait 0.1\n");
    // One bad command is enough for status 1, although the last command succeeds.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(countEvents(run.output, "error"), std::ssize(bad));
    // A bad command is answered with done as well as with error, so a reader that waits for done
    // is not left hanging. The extra one belongs to the closing wait.
    EXPECT_EQ(countEvents(run.output, "done"), std::ssize(bad) + 1);
    // The time is exactly that of the wait, so the bad commands took none.
    EXPECT_THAT(run.output, EndsWith("{\"event\":\"done\",\"t\":0.1}\n"));
}

TEST(DriveProgram, RefusesAFolderThatHoldsNoPack) {
    const TemporaryFolder empty;
    // The empty input gives no commands, so the status comes from the refused folder alone.
    const ShellResult run = shell("'" PASTURE_DRIVE "' --assets '" + empty.path() + "' 2>&1 < /dev/null");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr(empty.path()));
}

class Drive : public Play {
protected:
    std::shared_ptr<InputRecorder> showRecorder() {
        wait(0);
        return InputRecorder::show();
    }
};

TEST_F(Drive, DeliversTheFirstFingerAndNothingFromTheBackground) {
    const auto recorder = showRecorder();
    // Finger 7 owns the touch, so the down and up without its number are ignored. A cancel reports
    // the last known place, 30 40. Going to the background cancels the second touch at 5 6 and
    // drops the move and the back that follow; only the back after the return arrives.
    for (const char* line : {"down 10 20 7", "down 1 1", "move 30 40 7", "up 1 1", "cancel", "down 5 6",
                             "background", "move 7 8", "back", "foreground", "back"}) {
        command(line);
    }
    EXPECT_EQ(recorder->notes, "down 10 20;move 30 40;cancel 30 40;down 5 6;cancel 5 6;back;");
}

TEST_F(Drive, TheTreeGivesBoxesInTheWindowAndKnowsWhatIsHidden) {
    const auto recorder = showRecorder();
    auto& shelf = recorder->add(engine::make<engine::Node>());
    // The shelf's place and scale carry over to what it holds: the jar at 30, 40 has its centre at
    // 100 + 2 * 30 = 160 and 50 + 2 * 40 = 130, and its height of 20 becomes 40.
    shelf.setPosition({100, 50});
    shelf.setScale(2);
    auto& jar = shelf.add(engine::make<engine::Sprite>("no such jar.png"));
    jar.setSize({10, 20});
    jar.setPosition({30, 40});
    shelf.add(engine::make<engine::Label>("Jam", "any font", 12.0F));
    shelf.run(engine::delay(1), engine::hide());

    const TreeNode seen = find(byPrefix("no such"));
    EXPECT_EQ(seen.position, (Vec2{30, 40}));
    EXPECT_EQ(seen.centre(), (Vec2{160, 130}));
    EXPECT_EQ(seen.box.height, 40);
    EXPECT_TRUE(sees(byText("Jam")));
    EXPECT_EQ(all<drive::Missing>().at(0).name, "no such jar.png");

    // The wait passes the delay of one second, after which the shelf hides itself.
    wait(1.1F);
    // The jar's own flag stays true, yet it cannot be seen, because its parent is hidden.
    EXPECT_TRUE(find("no such jar.png").visible);
    EXPECT_FALSE(sees("no such jar.png"));
}

TEST_F(Drive, TheSongFollowsTheSimulatedClockButNotInTheBackground) {
    showRecorder();
    demoClass::startSound("song.mp3", 0, false);
    for (const char* line : {"wait 2", "background", "wait 5", "foreground", "wait 1"}) {
        command(line);
    }
    // 2 + 1 seconds count; the five spent in the background do not.
    EXPECT_NEAR(demoClass::GetSoundDuration("song.mp3"), 3, 0.001);
}

TEST_F(Drive, AShotIsTheSameAfterTheContextIsLost) {
    const TemporaryFolder folder;
    options.size = {142, 80};
    // The space in the name shows that the command takes the rest of the line as one path.
    shot(folder.path() + "/before it.png");
    command("context-lost");
    shot(folder.path() + "/after.png");
    // Another scene must give another picture. Without this check, a host that always drew the
    // same empty image would pass.
    showRecorder();
    shot(folder.path() + "/blank.png");

    const auto before = engine::readFile(folder.path() + "/before it.png");
    // Comparing inside EXPECT_TRUE keeps the raw bytes out of a failure message. Had no file been
    // readable, all three would be equal and the next check would fail.
    EXPECT_TRUE(before == engine::readFile(folder.path() + "/after.png"));
    EXPECT_FALSE(before == engine::readFile(folder.path() + "/blank.png"));
}

// Outside checks watch a loop end by these events, so each one that the game cuts off is told of, once.
TEST_F(Drive, TellsOfEachSoundThatTheGameStopsButNotOfOneThatRanOut) {
    showRecorder();
    engine::Audio& sound = engine::audio();
    const engine::EffectId tap = sound.playEffect("tap.mp3");
    const engine::EffectId rub = sound.playEffect("cream.mp3", engine::Loop::Yes);
    sound.playEffect("plucker.mp3", engine::Loop::Yes);
    sound.playMusic("MAIN  SCREEN MUSIC.mp3");
    // The tap must run out by itself first, so that stopping it afterwards has nothing left to cut
    // off.
    ASSERT_TRUE(waitUntil([&] { return !sound.isPlaying(tap); }, 5));
    sound.stopEffect(tap);
    sound.stopEffect(rub);
    // Stopping the same effect again must not tell of it twice.
    sound.stopEffect(rub);
    // New music cuts off the old, which counts as a stop of MAIN  SCREEN MUSIC.mp3.
    sound.playMusic("LEVEL  SCREEN MUSIC.mp3", engine::Loop::No);
    sound.stopAllEffects();
    sound.stopMusic();
    // This music plays to its end, so the last stopMusic must add no event.
    sound.playMusic("tap.mp3", engine::Loop::No);
    ASSERT_TRUE(waitUntil([&] { return !sound.isMusicPlaying(); }, 5));
    sound.stopMusic();

    std::vector<std::string> stopped;
    for (const drive::SoundStopped& one : all<drive::SoundStopped>()) {
        stopped.push_back(one.file);
    }
    // The order is that of the calls: stopEffect, the change of music, stopAllEffects, stopMusic.
    EXPECT_THAT(stopped, testing::ElementsAre("cream.mp3", "MAIN  SCREEN MUSIC.mp3", "plucker.mp3",
                                              "LEVEL  SCREEN MUSIC.mp3"));
    const auto told = std::ranges::find_if(events(), [](const drive::Event& event) {
        return std::holds_alternative<drive::SoundStopped>(event.what);
    });
    ASSERT_NE(told, events().end());
    // The time is left out of the comparison, as it depends on how long the tap took to end.
    EXPECT_THAT(drive::toJson(*told), testing::StartsWith(R"({"event":"stopped","file":"cream.mp3","t":)"));
}

TEST(PlayScript, JoinsWaitsByWholeTicksAndNamesOnlyAPlayThrough) {
    Script script;
    for (const char* line : {"open activity 13 2", "wait 0.02", "tree", "wait 0.02", "shot x.png",
                             "wait 0.02", "down 1 2", "wait 1"}) {
        script.add(line);
    }
    // Each 0.02 s is 1.2 ticks and counts as one whole tick, so the three waits join to 3 / 60 =
    // 0.05 rather than 0.06. They can join because tree and shot are not kept.
    EXPECT_EQ(script.text(), "open activity 13 2\nwait 0.05\ndown 1 2\nwait 1\n");
    EXPECT_EQ(script.fileName(), "activity-13-2.txt");
    script.add("back");
    // With back added the script no longer has a file name.
    EXPECT_FALSE(script.fileName());
}

} // namespace
} // namespace pasture::test
