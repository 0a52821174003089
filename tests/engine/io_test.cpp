// The pack's files, the settings and property lists.
#include "engine/io/property_list.h"
#include "engine/io/settings.h"
#include "tests/engine/scratch_pack.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Checks how files are read and kept: names inside the pack's folder, settings written to disk and
// read back, and property lists parsed from text. Each test works on its own scratch pack or on a
// string. The settings tests open a second Settings on the same path to see what reached the disk.
TEST(Assets, NamesCannotLeaveTheFolder) {
    ScratchPack pack;
    std::filesystem::create_directories(pack.path("inner/deep"));
    pack.write("secret", "outside");
    // Two dots within a name are harmless and must not be refused.
    pack.write("inner/wait..what.mp3", "inside");
    Assets assets(pack.path("inner"));

    EXPECT_EQ(assets.read("wait..what.mp3"), "inside");
    // One step up, a climb out by way of an existing folder, a folder instead of a file, an empty
    // name and a full path.
    for (const std::string& name :
         std::vector<std::string>{"../secret", "deep/../../secret", "deep", "", pack.path("secret")}) {
        EXPECT_EQ(assets.read(name), std::nullopt) << name;
    }
}

TEST(Assets, AMissingFileIsLoggedOnceAndHeardEveryTime) {
    ScratchPack pack;
    int heard = 0;
    pack.assets.onMissing = [&](std::string_view) { ++heard; };
    EXPECT_FALSE(pack.assets.has("cow.png"));
    EXPECT_FALSE(pack.assets.read("cow.png"));
    EXPECT_FALSE(pack.assets.read("cow.png"));
    // Both reads are reported but the question by has is not, while the log names the file once.
    EXPECT_EQ(heard, 2);
    EXPECT_THAT(pack.takeWarnings(), ElementsAre(HasSubstr("cow.png")));
}

TEST(Settings, SurviveARestart) {
    ScratchPack pack;
    // Holds an equals sign, a line break, a backslash before an n, and a backslash at the end.
    // Each would be misread in lines of key=value unless it is escaped. The text serves as key and
    // as value.
    const std::string awkward = "a=b\n\\n हिन्दी \\";
    Settings before(pack.path("new/settings"));
    before.setBool("sound", false);
    before.setInt("language", -3);
    before.setFloat("volume", 0.1F);
    before.setString(awkward, awkward);
    before.flush();

    const Settings after(pack.path("new/settings"));
    EXPECT_FALSE(after.getBool("sound", true));
    EXPECT_EQ(after.getInt("language"), -3);
    EXPECT_EQ(after.getFloat("volume"), 0.1F);
    EXPECT_EQ(after.getString(awkward), awkward);
    // A text that is no number gives the fallback.
    EXPECT_EQ(after.getInt(awkward, 7), 7);
    EXPECT_TRUE(after.getBool("never set", true));
    EXPECT_THAT(pack.takeWarnings(), IsEmpty());
}

TEST(Settings, ABrokenFileCountsAsEmpty) {
    ScratchPack pack;
    // The second line has no equals sign. That spoils the whole file, so the good first line is
    // not used either.
    pack.write("settings", "language=2\nsou");
    EXPECT_EQ(Settings(pack.path("settings")).getInt("language", -1), -1);
    EXPECT_THAT(pack.takeWarnings(), ElementsAre(HasSubstr(pack.path("settings"))));
}

TEST(Settings, AFailedFlushKeepsTheOldFileAndIsTriedAgain) {
    ScratchPack pack;
    pack.write("settings", "language=2\n");
    // A folder with something in it occupies the name that flush needs for the new content, so the
    // write fails.
    std::filesystem::create_directories(pack.path("settings.new/in the way"));
    Settings settings(pack.path("settings"));
    settings.setInt("language", 5);
    settings.flush();
    // A fresh Settings reads the disk, where the old value must still stand.
    EXPECT_EQ(Settings(pack.path("settings")).getInt("language"), 2);
    EXPECT_THAT(pack.takeWarnings(), ElementsAre(HasSubstr("cannot be written")));

    std::filesystem::remove_all(pack.path("settings.new"));
    // Nothing is set again in between, so this works only if the failed flush left the change
    // pending.
    settings.flush();
    EXPECT_EQ(Settings(pack.path("settings")).getInt("language"), 5);
}

TEST(PropertyList, ReadsNestedValues) {
    std::string error;
    const auto list = parsePropertyList(R"(<?xml version="1.0"?><!DOCTYPE plist><plist><dict>
        <key>French</key> <dict><key>play</key><string>Jouer &amp; rire </string></dict>
        <!-- a remark -->
        <key>steps</key> <array><integer>3</integer><true/><array/></array>
        <key>speed</key> <real> -1.5e1 </real>
        </dict></plist>)",
                                        error);
    ASSERT_TRUE(list) << error;
    // The entity is decoded and the space at the end is kept.
    EXPECT_EQ(list->find("French")->textAt("play"), "Jouer & rire ");
    EXPECT_EQ(list->find("steps")->items.size(), 3U);
    EXPECT_EQ(list->numberAt("speed"), -15);
    // A dictionary is not a number, so the fallback is returned.
    EXPECT_EQ(list->numberAt("French", 9), 9);
    // The search covers the list's own keys only; play lies one level down, in French.
    EXPECT_EQ(list->find("play"), nullptr);
}

TEST(PropertyList, RefusesMalformedFiles) {
    std::string opening;
    std::string closing;
    // The nesting is well formed but 100,000 deep. A parser that called itself for each level
    // without a limit would run out of stack.
    for (int i = 0; i < 100'000; ++i) {
        opening += "<array>";
        closing += "</array>";
    }
    for (const std::string& body :
         std::vector<std::string>{"", "<dict>", "<dict><key>a</key></dict>", "<dict><true/></dict>",
                                  "<real>fast</real>", "<real>nan</real>", "<cow/>", opening + closing}) {
        std::string error;
        // The last body is 1.5 million characters long, so the message shows just its beginning.
        EXPECT_FALSE(parsePropertyList("<plist>" + body + "</plist>", error)) << body.substr(0, 40);
        EXPECT_NE(error, "");
    }
}

} // namespace
} // namespace engine
