// From the launch to the farm map: splash, title, languages, analytics and the banner.
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/io/settings.h"
#include "engine/services.h"
#include "game/app/language.h"
#include "tests/support/play.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace pasture::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Checks the title scene in a running session: what it shows, which host and HTTP calls it makes,
// and which settings it keeps and obeys. The device's language and the data folder are options
// handed to the session as it is created, so a test sets them before launch() and calls quit()
// before it launches again with others. launch() waits 3.1 seconds beyond the scene's start,
// because the buttons ignore taps until they have all arrived. Tests that change a setting
// directly launch or open the title again afterwards, so that the scene starts with the new value.
class Title : public Play {
protected:
    void launch() {
        waitForScene("HelloWorld");
        wait(3.1F);
    }
    void openLanguages() { tap("MainScreen_multi.png"); }
};

TEST_F(Title, ComesAliveAfterTheSplashAndPlayLeadsToTheMap) {
    tick();
    EXPECT_EQ(scene(), "SplashScreen");
    waitForScene("HelloWorld", 0.6F);
    wait(2.2F);
    // Too early at 2.2 seconds: the tap has to be lost for good, and the minute that follows shows
    // that it was not merely put off.
    tap("MainScreen_play.png");
    wait(60);
    ASSERT_EQ(scene(), "HelloWorld") << "the buttons are dead until they have all arrived";
    EXPECT_TRUE(heard("QUORVEL BRIGHT PASTURE PLAY.mp3"));
    EXPECT_TRUE(heard("MAIN  SCREEN MUSIC.mp3"));
    look("title");

    tap("MainScreen_title.png");
    tap("MainScreen_title.png");
    // At least one playing was heard before the two taps, so a total of 2 means that taps in quick
    // succession add no more than one.
    EXPECT_EQ(countHeard("QUORVEL BRIGHT PASTURE PLAY.mp3"), 2);

    tap("MainScreen_play.png");
    waitForScene("Phase01_Mainview", 1.1F);
    for (const char* moment : {"fade-25", "fade-50", "fade-75"}) {
        wait(0.25F);
        look(moment);
    }
    expectNothingMissing();
}

TEST_F(Title, TheBackKeyClosesThePopupOrAsksTheJavaPartButIsDeadAfterPlay) {
    waitForScene("HelloWorld");
    wait(2.55F);
    tap("MainScreen_play.png");
    wait(0.7F);
    back();
    EXPECT_THAT(hostCalls(), Not(Contains("getInstance")));

    open("title");
    wait(3);
    openLanguages();
    // The first press is used up by the popup and does not reach the host; the second finds no
    // popup and does.
    back();
    EXPECT_FALSE(has("PopUp_Box.png"));
    EXPECT_THAT(hostCalls(), Not(Contains("getInstance")));
    back();
    EXPECT_THAT(hostCalls(), Contains("getInstance"));
}

TEST_F(Title, SpeaksTheDevicesLanguageOrElseEnglish) {
    // Device code, title picture and the id told to the host. German has all of its own, Italian
    // has its own id 25 but the English picture, and both "hr" and "xx" fall back to 13.
    const std::vector<std::array<std::string, 3>> devices{{"de", "German.png", "10"},
                                                          {"it", "MainScreen_title.png", "25"},
                                                          {"hr", "MainScreen_title.png", "13"},
                                                          {"xx", "MainScreen_title.png", "13"}};
    for (const auto& [code, picture, id] : devices) {
        options.language = code;
        launch();
        EXPECT_TRUE(sees(picture)) << code;
        EXPECT_THAT(all<drive::HostCalled>(),
                    Contains(testing::FieldsAre("call_multilang", ElementsAre(JavaValue(id)))))
            << code;
        // Compares two truths: the text must stay "Loading" for every device but the German one,
        // where it must differ.
        EXPECT_EQ(ZunMultiLanguageString("Loading") == "Loading", code != "de") << code;
        EXPECT_EQ(ZunMultiLanguageString("No such text"), "No such text");
        quit();
    }
}

TEST_F(Title, AStoredLanguageThatIsNoLanguageSpeaksEnglish) {
    options.data = testing::TempDir() + "pasture-no-language-" + std::to_string(getpid());
    options.language = "de";
    for (const int id : {99, -1}) {
        std::filesystem::create_directories(options.data);
        launch();
        engine::settings().setBool("IsLocalAppLanguage", true);
        engine::settings().setInt("MyMultiLanguageID", id);
        // Written out before quit(), so that the second launch finds the bad id in the data
        // folder. The ids 99 and -1 try both a number too high and one below zero.
        engine::settings().flush();
        quit();
        launch();
        EXPECT_TRUE(sees("MainScreen_title.png")) << id;
        EXPECT_EQ(ZunMultiLanguageString("Loading"), "Loading") << id;
        quit();
        std::filesystem::remove_all(options.data);
    }
}

TEST_F(Title, EachLanguageCanBePickedAndThePickLastsOverARestart) {
    options.data = testing::TempDir() + "pasture-language-" + std::to_string(getpid());
    std::filesystem::create_directories(options.data);
    launch();
    // Counts down, so that button 0 is the last pick. Its picture is the one expected after the
    // restart, although the device by then speaks German. The signed std::ssize fits an index that
    // has to pass below 0 to end the loop.
    for (int button = std::ssize(offeredLanguages) - 1; button >= 0; --button) {
        openLanguages();
        look("languages");
        tap("Language_" + std::to_string(button) + ".png");
        wait(3.3F);
        EXPECT_TRUE(sees(std::string(offeredLanguages[button].titlePicture))) << button;
        look("title-" + std::to_string(button));
    }
    expectNothingMissing();
    quit();
    options.language = "de";
    launch();
    EXPECT_TRUE(sees("Chinese(Simplified).png"));
    quit();
    std::filesystem::remove_all(options.data);
}

TEST_F(Title, ThePopupKeepsTapsFromTheButtonsUnderIt) {
    launch();
    openLanguages();
    wait(2);
    tap("MainScreen_Vocal on.png");
    // Still 1, since the tap landed on the popup; the same tap counts once the popup is closed.
    EXPECT_EQ(engine::audio().effectsVolume(), 1);
    tap("PopUp_Close.png");
    tap("MainScreen_Vocal on.png");
    tap("MainScreen_soundon.png");
    EXPECT_EQ(engine::audio().effectsVolume(), 0);
    EXPECT_EQ(engine::audio().musicVolume(), 0);
    open("title");
    EXPECT_TRUE(has("MainScreen_soundof.png"));
    EXPECT_TRUE(has("MainScreen_Vocal-off.png"));
}

TEST_F(Title, ScreenViewsGoOutOnlyToAnEndpointThatWasSet) {
    launch();
    EXPECT_THAT(httpUrls(), testing::IsEmpty());

    engine::settings().setString("AnalyticsEndpoint", "http://127.0.0.1/collect");
    // The umlaut, the spaces and the ampersand test the escaping: "ö" becomes its two UTF-8 bytes,
    // %C3%B6, and "&" becomes %26, so that it cannot split the query.
    engine::settings().setString("AppTitle", "Bö & Co");
    open("title");
    EXPECT_THAT(
        httpUrls(),
        ElementsAre(
            "http://127.0.0.1/collect?v=1&ul=en-us&t=appview&sr=568x320&an=B%C3%B6%20%26%20Co"
            "&a=448166238&tid=UA-30258367-1&aid=com.quorvel.pasture"
            "&cid=B%C3%B6%20%26%20CoUA-30258367-1&_u=.sB&av=1.0.1&_v=ma1b3&cd=Main_Screen&qt=2500&z=185"));
    // Opening a scene forgets earlier events, so the title's request is not among the two expected
    // here, which have to come in this order.
    open("hub 1");
    EXPECT_THAT(httpUrls(), ElementsAre(testing::HasSubstr("cd=quorvelbrightpastureplay_Phase1_LevelScreen&"),
                                        testing::HasSubstr("cd=quorvelbrightpastureplay_LevelScreen&")));
}

TEST_F(Title, TheBannerSqueezesTheSceneFromBelowToNoLessThanHalfAndIgnoresNonsense) {
    launch();
    int warnings = 0;
    engine::setLogSink([&warnings](engine::LogLevel level, std::string_view) {
        warnings += level == engine::LogLevel::Warning ? 1 : 0;
    });
    struct Banner {
        std::string text;
        // The scene's height afterwards, as a share of the whole; an ignored value leaves it as it was.
        float ratio;
        bool ignored;
    };
    // The rows build on one another. A value n that is taken gives (n + 1) / 100: 79 gives 0.8,
    // and "+89px" is read as 89 and gives 0.9. The limits are tried from both sides: 48 and 100
    // are ignored, 49 and 99 are taken.
    const std::vector<Banner> banners{
        {"79", 0.8F, false}, {"abc", 0.8F, true}, {"-40", 0.8F, true},        {"+89px", 0.9F, false},
        {"0", 0.9F, true},   {"48", 0.9F, true},  {"49", 0.5F, false},        {"100", 0.5F, true},
        {"500", 0.5F, true}, {"99", 1.0F, false}, {"2147483647", 1.0F, true},
    };
    for (const Banner& banner : banners) {
        warnings = 0;
        command("banner " + banner.text);
        wait(0.5F);
        const Rect picture = find("MainScreen_iphone-bg.png").box;
        // At 0.8 the picture is 256 high, and its top stays at 320, so the space is taken from
        // below.
        EXPECT_NEAR(picture.height, 320 * banner.ratio, 0.1) << banner.text;
        EXPECT_NEAR(picture.top(), 320, 0.1) << banner.text;
        EXPECT_FLOAT_EQ(engine::settings().getFloat("Scale_Ratio"), banner.ratio) << banner.text;
        EXPECT_EQ(warnings, banner.ignored ? 1 : 0) << banner.text;
    }
    // The sink holds a reference to the local counter, so it has to go before this function
    // returns.
    engine::setLogSink({});

    open("title");
    command("banner 79");
    command("banner 99");
    wait(0.5F);
    EXPECT_EQ(tree().scaleY, 1) << "a banner that came and went within one frame";
}

} // namespace
} // namespace pasture::test
