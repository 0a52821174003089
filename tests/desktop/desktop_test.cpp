// The desktop host on a real X display, with clicks and keys from xdotool.
#include "engine/audio/song_player.h"
#include "game/app/demo_class.h"
#include "game/app/globals.h"
#include "hosts/common/folders.h"
#include "hosts/desktop/desktop_game.h"
#include "hosts/desktop/environment.h"
#include "tests/support/input_recorder.h"
#include "tests/support/shell.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <thread>

namespace pasture::test {
namespace {

using testing::HasSubstr;

// Checks the game in a real window, then the built program from a shell, then the language picked
// from the locale variables. The fixture opens the window, builds the game on it, shows a recorder
// and puts the window's id into WINDOW, which the later xdotool commands expand. Input sent by
// xdotool is taken in while frames run, so a test first sends it and then runs frames until the
// expected effect shows.
const std::string program = "'" PASTURE_PROGRAM "'";
// With --sync the search waits for a visible window of this name, so the caller needs no retry.
const std::string findWindow = "xdotool search --sync --onlyvisible --name 'Bright Pasture'";

class InAWindow : public testing::Test {
protected:
    void SetUp() override {
        window = desktop::Window::open();
        ASSERT_TRUE(window);
        game.emplace(*window, PASTURE_ASSETS, data.path());
        recorder = InputRecorder::show();
        // stol reads the leading number and drops the line end. The last argument of setenv
        // replaces the id left by an earlier test.
        ASSERT_EQ(setenv("WINDOW", std::to_string(std::stol(shell(findWindow).output)).c_str(), 1), 0);
    }

    // A failed ASSERT leaves only this helper; the test that called it goes on.
    static void xdotool(const std::string& arguments) { ASSERT_EQ(shell("xdotool " + arguments).status, 0); }

    // Asks before each frame, and stops when the game ends its frames or after 2000 of them, which
    // is at least 10 seconds of sleep. The last question is asked afresh, so an event that the
    // final frame brought still counts.
    bool runUntil(const std::function<bool()>& happened) {
        constexpr int mostFrames = 2000;
        for (int frames = 0; frames < mostFrames && !happened() && game->frame(); ++frames) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return happened();
    }

    // Keeps frames running instead of just sleeping, so that events arriving meanwhile are
    // handled. The frame limit of runUntil applies here too.
    void runFor(std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        static_cast<void>(runUntil([&] { return std::chrono::steady_clock::now() > end; }));
    }

    // Waits for as many characters as expected and then compares the whole text. Clearing it lets
    // the next call start from nothing; a surplus note that comes late turns up there.
    void expectInput(const std::string& notes) {
        runUntil([&] { return recorder->notes.size() >= notes.size(); });
        EXPECT_EQ(recorder->notes, notes);
        recorder->notes.clear();
    }

    // Members are destroyed from the last to the first, so the game goes before the window it was
    // built on, and the data folder goes last.
    TemporaryFolder data;
    std::unique_ptr<desktop::Window> window;
    std::optional<desktop::DesktopGame> game;
    std::shared_ptr<InputRecorder> recorder;
};

TEST_F(InAWindow, TheLeftButtonAndEscapeReachTheSceneAtAnySize) {
    // The right click comes first and must leave no note. At the first size, window point 400 500
    // becomes 400 / 2 = 200 and 320 - 500 / 2 = 70, since y counts upwards in the scene.
    xdotool("mousemove --window $WINDOW 200 100 click 3 mousedown 1 mousemove --window $WINDOW 400 500 "
            "mouseup 1");
    expectInput("down 100 270;move 200 70;up 200 70;");

    xdotool("windowsize --sync $WINDOW 568 640");
    // The resize must also have reached the game through its frames, or the click would be
    // converted with the old size.
    ASSERT_TRUE(runUntil([&] { return window->frameSize().width == 568; }));
    // At width 568 x stays 200 while y is still 320 - 100 / 2 = 270, so each axis has its own
    // scale. Keys go to the focused window, hence the focus first; the letter leaves no note.
    xdotool("mousemove --window $WINDOW 200 100 click 1 windowfocus --sync $WINDOW key a Escape");
    expectInput("down 200 270;up 200 270;back;");
}

// A button released over another window never reaches the game, and the window still takes the mouse for
// held when it comes back. Losing the focus while the button is held cancels the touch there and then, before
// any click could end it: the mouse, back without the button, drags nothing, and the next click acts at once.
TEST_F(InAWindow, LosingTheFocusWhileTheButtonIsHeldCancelsTheTouch) {
    xdotool("mousemove --window $WINDOW 200 100 mousedown 1");
    expectInput("down 100 270;");
    xdotool("windowfocus --sync \"$(xdotool search --maxdepth 0 '' 2>/dev/null)\"");
    // The window hears of the loss a little later than the system.
    runFor(std::chrono::milliseconds(500));
    expectInput("cancel 100 270;");
    xdotool("mousemove 2 2 mouseup 1");
    runFor(std::chrono::milliseconds(100));
    // No touch is open, so neither move may leave a note before the click.
    xdotool("mousemove --window $WINDOW 300 300 mousemove --window $WINDOW 400 500 click 1");
    expectInput("down 200 70;up 200 70;");
}

TEST_F(InAWindow, TheSongStandsStillWhileTheWindowIsAway) {
    // Whatever its name says, the value grows while the song plays, so it serves as the position.
    const auto position = [] { return demoClass::GetSoundDuration("song.mp3"); };
    demoClass::startSound("song.mp3", 1, false);
    ASSERT_TRUE(runUntil([&] { return position() > 0; }));

    xdotool("windowunmap --sync $WINDOW");
    ASSERT_TRUE(runUntil([] { return !engine::director().isAnimating(); }));
    const float paused = position();
    // A playing song would move on by a second here. The equal position shows that the song itself
    // is paused, not merely that frames have stopped.
    engine::audio().song().advance(1);
    EXPECT_EQ(position(), paused);

    xdotool("windowmap --sync $WINDOW");
    EXPECT_TRUE(runUntil([&] { return position() > paused; }));
}

TEST_F(InAWindow, AShareNamesItsPictureAndFinishes) {
    testing::internal::CaptureStdout();
    EXPECT_TRUE(demoClass::Open_Share_Sheet());
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr(data.path() + "/Image_Save.png"));
    // The flag is set by hand, so the wait shows that running frames clears it.
    Share_is = true;
    EXPECT_TRUE(runUntil([] { return !Share_is; }));
}

TEST(Program, PlaysWithoutASoundDeviceAndKeepsSettingsInTheXdgFolder) {
    const TemporaryFolder home;
    // The device is missed only when the title screen plays its first sound.
    const std::string awaitSilence = "timeout 60 sh -c 'until grep -qs sound log; do sleep 0.1; done'";
    // The program runs in the background while the log is polled. The final wait hands back the
    // program's own exit status, so 0 means that it ended in good order when kill asked it to.
    const ShellResult run = shell("cd '" + home.path() + "'; XDG_DATA_HOME=$PWD " + program +
                                  " >log 2>&1 & " + awaitSilence + "; cat log; kill $!; wait $!");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("no sound device"));
    EXPECT_TRUE(std::filesystem::exists(home.path() + "/pasture/settings.txt"));
}

TEST(Program, SaysWhyItCannotStart) {
    // Nothing can be created below /dev/null, as it is not a folder, so the last case fails for
    // any user.
    const std::pair<std::string, const char*> cases[] = {
        {"DISPLAY= SDL_VIDEODRIVER=x11,offscreen " + program, "no display"},
        {program + " --assets /no/such/pack", "/no/such/pack"},
        {program + " --data /dev/null/data", "/dev/null/data"},
    };
    for (const auto& [command, reason] : cases) {
        const ShellResult run = shell(command + " 2>&1");
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_THAT(run.output, HasSubstr(reason));
    }
}

TEST(Locale, GivesTheLanguageOfTheStrongestVariable) {
    struct Case {
        const char* list;
        const char* all;
        const char* lang;
        const char* language;
    };
    // An empty variable counts as unset. LC_ALL outranks LANG, so C.UTF-8 gives en despite de_AT;
    // of the list fr:de the first entry wins; with nothing set the answer is en.
    for (const Case& locale : {Case{"", "", "de_AT.UTF-8", "de"}, Case{"", "C.UTF-8", "de_AT", "en"},
                               Case{"fr:de", "", "ja_JP", "fr"}, Case{"", "", "", "en"}}) {
        setenv("LANGUAGE", locale.list, 1);
        setenv("LC_ALL", locale.all, 1);
        // This variable also takes part in choosing the language, so a value from the surrounding
        // environment could change the result.
        unsetenv("LC_MESSAGES");
        setenv("LANG", locale.lang, 1);
        EXPECT_EQ(desktop::localeLanguage(), locale.language);
    }
}

} // namespace
} // namespace pasture::test
