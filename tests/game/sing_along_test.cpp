// The sing-along: its film, its lyrics and its ways out.
#include "engine/audio/audio.h"
#include "engine/audio/song_player.h"
#include "engine/services.h"
#include "game/rhyme/lyric_windows.h"
#include "tests/support/play.h"

#include <algorithm>

namespace pasture::test {
namespace {

// Follows the sing-along on the game's clock and compares it with two timetables: the phases
// listed here, for pictures, and the lyric windows, for text. The fixture moves to given seconds
// and reads the lyric, the calls to the host and the backdrops. The ways out, by button, by key or
// at the end of the song, share one check that the scene was left a single time and the song
// stopped.
constexpr const char* farmMap = "Phase01_Mainview";

class SingAlong : public Play {
public:
    // Seconds are absolute and must be asked for in rising order, because only the difference from
    // now is waited. Small errors of single waits therefore do not add up over the song.
    void waitTill(double second) { wait(static_cast<float>(second - now())); }

    // The only label in front of the picture.
    TreeNode lyric() {
        // A pause in the singing shows a blank and not an empty text, so the label is found then
        // too.
        return find({"the lyric", [](const TreeNode& node) { return node.z == 40 && !node.text.empty(); }});
    }

    long countCalls(const std::string& method) { return std::ranges::count(hostCalls(), method); }

    void expectToHaveLeftOnce() {
        // The wait leaves room for a second change of scene or a second stop, which would raise
        // the counts above one.
        wait(4);
        EXPECT_EQ(std::ranges::count(scenesStarted(), farmMap), 1);
        EXPECT_EQ(scene(), farmMap);
        EXPECT_EQ(countCalls("stopSound"), 1);
        EXPECT_EQ(engine::audio().song().position(), 0);
    }

    // Skies and grounds. The drive's fringe of flowers has no edge to show.
    void expectNoBareEdge() {
        const auto backdrops = findAll({"a backdrop", [](const TreeNode& node) {
                                            return node.shown &&
                                                   node.file.find("phone") != std::string::npos &&
                                                   node.file != "rhyme7_iphoneBG1.png";
                                        }});
        // An empty list would pass the loop below without a single check.
        EXPECT_FALSE(backdrops.empty());
        for (const TreeNode& backdrop : backdrops) {
            // A backdrop has to reach both sides of the window, with 0.01 allowed for rounding.
            // One that has drifted until its left side stands at 5 fails here.
            EXPECT_LE(backdrop.box.x, 0.01F) << backdrop.file;
            EXPECT_GE(backdrop.box.x + backdrop.box.width, drive::window.width - 0.01F) << backdrop.file;
        }
    }
};

// A phase lasts until the next one starts. `ground` has to be visible throughout, and `star` is
// looked for halfway.
struct Phase {
    double start;
    const char* ground;
    const char* star;
};

// Keep the starts rising and give neighbours different grounds, because the test expects the
// ground of the phase before to be gone. Stars may repeat from one phase to the next.
constexpr auto phases = std::to_array<Phase>({
    {0, "view01_gate-iphone.png", "Man.json"},
    {8, "Ryms_2_bg-ipone01.png", "Ryms_Cow.json"},
    {14, "rhymes_ph3_bg_iphone01.png", "rhymes_Rooster.json"},
    {19, "Ryms_4_bg-ipone01.png", "Girl_01_P6.json"},
    {24, "rhymes_ph5_bg_iphone01.png", "Girl_01_P6.json"},
    {30, "rhymes_ph6_Background_1_i-phone.png", "Ryms_Cow.json"},
    {35, "rhyme7_iphoneBG2.png", "red tractor farmer.json"},
    {43.8, "view08_Background_iphone.png", "Farmer_Side.json"},
    {48.8, "rhymes_ph9_Background_iphone.png", "Rhymes_pig.json"},
    {54.2, "rhymes_ph10_Background_1_iphone.png", "Rhymes_pig.json"},
    {58.7, "view11_Background_iphone.png", "Girl_01_P6.json"},
    {61, "rhymes_ph12_Background_iphone.png", "girl_01.json"},
    {65.2, "rhymePhase13_Background_ihone.png", "Dog_Side_Exp.json"},
    {74.7, "rhymePhase14_Background_1_iphone.png", "Farmer_Side.json"},
    {80, "view15_background_i-phone.png", "Hen_Exp.json"},
    {83.4, "view16_background_i-phone.png", "View15_Girl_02_P6.json"},
    {85.4, "rhymes_ph17_bg-iphone01.png", "Girl_02_P6.json"},
    {91.9, "rhymes_ph18_background_i-phone.png", "Front_Rockstar.json"},
    {95.9, "rhyme7_iphoneBG2.png", "red tractor farmer.json"},
    {106.7, "view08_Background_iphone.png", "Farmer_Side.json"},
    {111.7, "view21_Background_i-phone.png", "Dog_Side_Exp.json"},
    {117.3, "rhymes_ph22_Background_iphone.png", "Dog_Side_Exp.json"},
    {120.8, "rhymes_ph23_Background_iphone.png", "Dog_Side_Exp.json"},
    {122.8, "rhymes_ph24_Background_1_iphone.png", "Dog_Side_Exp.json"},
    {126.8, "rhymePhase13_Background_ihone.png", "Side_Pig_2.json"},
    {143.8, "view01_gate-iphone.png", "pink_flower.json"},
});

TEST_F(SingAlong, ShowsEveryPhaseOnTimeAndNothingOfTheOneBefore) {
    constexpr double margin = 0.05;
    open("rhyme");
    for (std::size_t index = 0; index < phases.size(); ++index) {
        SCOPED_TRACE("phase " + std::to_string(index + 1));
        const Phase& phase = phases[index];
        // The last phase ends with the song. The second runs from 8 to 14, so it is looked at at
        // 8.05, 11 and 13.95.
        const double end = index + 1 < phases.size() ? phases[index + 1].start : songEndPosition;
        waitTill(phase.start + margin);
        EXPECT_TRUE(sees(phase.ground));
        // The first phase has none before it, and the test of the index keeps `index - 1` from
        // being reached.
        EXPECT_TRUE(index == 0 || !has(phases[index - 1].ground));
        // A limit on the clouds shows up any that are added without old ones being removed.
        EXPECT_LE(findAll(byPrefix("Ryms_2_cloud")).size(), 15U);
        EXPECT_NEAR(find(backButton).at.x, 25.8, 0.1);

        waitTill((phase.start + end) / 2);
        EXPECT_TRUE(sees(phase.star));
        look("sing-along-" + std::to_string(index + 1));

        waitTill(end - margin);
        EXPECT_TRUE(sees(phase.ground));
    }
    // Nothing is tapped here: the end of the song has to lead out by itself.
    expectToHaveLeftOnce();
    expectNothingMissing();
    saveScript();
}

TEST_F(SingAlong, MovingBackdropsNeverShowTheirEdge) {
    open("rhyme");
    // These lie just after the start or just before the end of a phase, when a moving backdrop is
    // near one end of its way: 14.05 follows the start at 14, and 43.7 comes before the change at
    // 43.8.
    for (const double second : {0.1, 7.9, 14.05, 35.1, 43.7, 74.8, 79.9, 96.0, 106.6}) {
        SCOPED_TRACE(second);
        waitTill(second);
        expectNoBareEdge();
    }
}

TEST_F(SingAlong, LyricsFollowTheSong) {
    const std::vector<std::pair<double, std::string>> moments{
        {10, " "},
        {16, "Old Quorvel had a farm"},
        {18, "e i e i o"},
        {35.44, "e i e i o"}, // a gap keeps the line before
        {40, " "},
        {81.6, "e i e i o"}, // an overlap goes to the refrain
        {81.9, "And on his farm he had some chickens"},
        {150, " "},
    };
    open("rhyme");
    for (const auto& [second, text] : moments) {
        waitTill(second);
        EXPECT_EQ(lyric().text, text) << second;
    }
}

TEST_F(SingAlong, EveryLineIsTranslatedAndFitsTheWindow) {
    std::vector windows(lyricWindows.begin(), lyricWindows.end());
    // Sorted by start in a copy, because waitTill() can only go forward.
    std::ranges::sort(windows, {}, &LyricWindow::start);
    for (const char* language : {"en", "zh", "fr", "de", "es", "ru", "ko", "ja", "nl", "ar", "hi"}) {
        // The language is an option of the game, so each one needs a fresh start.
        quit();
        options.language = language;
        open("rhyme");
        std::set<std::string_view> seen{""};
        for (const LyricWindow& window : windows) {
            // A line that returns later in the song is checked only the first time.
            if (!seen.insert(window.key).second) {
                continue;
            }
            SCOPED_TRACE(std::string(language) + ": " + std::string(window.key));
            waitTill((window.start + window.end) / 2);
            const TreeNode line = lyric();
            EXPECT_GT(line.box.width, 0);
            EXPECT_LE(line.box.x + line.box.width, drive::window.width);
            // Some languages spell the refrain as English does.
            if (window.key != "e i e i o") {
                // The key is the English text. Any other language must differ from it, which
                // catches a line left untranslated.
                EXPECT_EQ(line.text == window.key, options.language == "en");
            }
        }
    }
}

enum class Exit { Button, Key, SongEnd };
enum class Setting { Plain, MusicOff, AfterBackground };

class SingAlongExit : public SingAlong, public ::testing::WithParamInterface<std::tuple<Exit, Setting>> {};

TEST_P(SingAlongExit, ReturnsToTheFarmMapOnce) {
    const auto [exit, setting] = GetParam();
    // The music is switched off on the title screen, before the scene opens, to see that the
    // sing-along takes the setting over.
    if (setting == Setting::MusicOff) {
        open("title");
        wait(4);
        tap("MainScreen_soundon.png");
    }
    open("rhyme");
    wait(16);
    EXPECT_EQ(countCalls("changeVolume"), setting == Setting::MusicOff ? 1 : 0);
    if (setting == Setting::AfterBackground) {
        command("background");
        // Longer than the whole song. The lyric of second 16 has to be there afterwards, so the
        // song must have stood still meanwhile.
        wait(200);
        command("foreground");
        wait(0.2F);
    }
    EXPECT_EQ(lyric().text, "Old Quorvel had a farm");
    EXPECT_TRUE(sees(phases[2].ground));

    if (exit == Exit::Button) {
        tap(backButton);
    } else if (exit == Exit::Key) {
        back();
    } else {
        // 16 and 135 make 151 seconds, just before the end, so the scene must still be running.
        // The wait in the shared check carries it past the end.
        wait(135);
        EXPECT_EQ(scene(), "Ryms_P2");
    }
    expectToHaveLeftOnce();
    EXPECT_EQ(heard("Other button.mp3"), exit == Exit::Button);
    // After a way out by touch or key the music is on again, while after the song's own end it is
    // still silent.
    EXPECT_EQ(engine::audio().isMusicPlaying(), exit != Exit::SongEnd);
    EXPECT_EQ(engine::audio().musicVolume() == 0, setting == Setting::MusicOff);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, SingAlongExit,
                         ::testing::Combine(::testing::Values(Exit::Button, Exit::Key, Exit::SongEnd),
                                            ::testing::Values(Setting::Plain, Setting::MusicOff,
                                                              Setting::AfterBackground)));

TEST_F(SingAlong, ASecondWayOutDoesNothing) {
    // During the exit the key comes on, a new phase begins, or the song would have ended.
    for (const double second : {2.2, 83.2, 151.8}) {
        SCOPED_TRACE(second);
        open("rhyme");
        waitTill(second);
        tap(backButton);
        tap(backButton);
        // The key comes 0.35 seconds after two taps, so three requests to leave meet in one exit.
        wait(0.35F);
        back();
        expectToHaveLeftOnce();
        EXPECT_EQ(countHeard("MAIN  SCREEN MUSIC.mp3"), 1);
        EXPECT_TRUE(engine::audio().isMusicPlaying());
    }
}

TEST_F(SingAlong, IgnoresStrayAndEarlyInput) {
    open("rhyme");
    wait(0.8F);
    tap(backButton);
    waitTill(2.3);
    // At 2.3 seconds the key is not yet listened to, just as the button was not at 0.8.
    back();
    tap(design(512, 384));
    waitTill(84.2);
    tap(backButton);
    wait(2);
    EXPECT_EQ(scene(), "Ryms_P2");
    // Besides the scene still being there, the song must not have been stopped by an exit that was
    // begun and given up.
    EXPECT_EQ(countCalls("stopSound"), 0);
}

TEST_F(SingAlong, TheSongEndsWhenTheSceneIsDropped) {
    open("rhyme");
    wait(5);
    // Proves that the song was running, as a position of 0 at the end would otherwise mean
    // nothing.
    EXPECT_GT(engine::audio().song().position(), 4);
    // Opens another scene directly, without the button or the key, so the song has to be stopped
    // by the scene's own going.
    open("hub 2");
    wait(1);
    EXPECT_EQ(engine::audio().song().position(), 0);
}

} // namespace
} // namespace pasture::test
