// Every scene under rough handling: a toddler, a pack with nothing in it, and a pack of torn files.
//
// PASTURE_TODDLER_MINUTES lengthens the toddler's time in each scene, and PASTURE_TODDLER_SEED picks another
// child.
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/services.h"
#include "hosts/common/folders.h"
#include "tests/game/shaken/toddler.h"
#include "tests/support/scenes.h"

#include <algorithm>
#include <filesystem>

namespace pasture::test {
namespace {

namespace fs = std::filesystem;

// Runs scenes under conditions that ordinary play does not bring. One suite gives each scene to a
// seeded Toddler, bout after bout. Two tests open and leave all scenes with a pack that is empty
// or cut short, through one shared method. The last compares the counts of live nodes and textures
// before and after a hundred visits.
int numberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::atoi(text) : fallback;
}

// GoogleTest accepts only letters, digits and underscores in the name of a parameterised test. The
// scripts' file names use the same form.
std::string withoutBlanks(std::string name) {
    std::ranges::replace(name, ' ', '_');
    return name;
}

class Shaken : public Play {
protected:
    // The script is kept only if something went wrong.
    void letAToddlerPlay(const std::string& scene, std::uint32_t seed, float seconds) {
        const fs::path folder = fs::path(PASTURE_PLAYS).parent_path() / "toddler";
        const std::string script = folder / (withoutBlanks(scene) + "-" + std::to_string(seed) + ".txt");
        SCOPED_TRACE("seed " + std::to_string(seed) + ", script " + script);
        fs::create_directories(folder);
        // The running game ends first, so that the new seed and size hold from the next start.
        // Both have to be set before the Toddler is made, because its constructor copies the
        // options into the head of the script.
        quit();
        options.seed = seed;
        options.size = {142, 80};
        Toddler toddler(*this, seed, script);
        toddler.play(scene, seconds);
        toddler.expectAWayBackToAHub();
        if (!HasFailure()) {
            fs::remove(script);
        }
    }

    // Opens each scene, draws it, and leaves by the back key.
    void expectEverySceneToOpenAndClose(const TemporaryFolder& pack) {
        // Broken packs are expected to bring complaints, so the log is silenced until the game has
        // quit.
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        options.assets = pack.path();
        options.size = {142, 80};
        for (const std::string& name : everyScene()) {
            open(name);
            const std::string opened = scene();
            drag({100, 100}, {400, 200});
            wait(7);
            drag({30, 250}, {300, 150});
            shot(pack.path() + "/frame.png");
            // The first press may only close a popup. The loop stops as soon as the scene changes,
            // so that a second press does not go to the scene behind it.
            for (int presses = 0; presses < 2 && scene() == opened; ++presses) {
                back();
                wait(0.5F);
            }
            // The title is exempt, as the back key need not lead anywhere from there.
            EXPECT_TRUE(scene() != opened || name == "title") << name;
        }
        quit();
        engine::setLogSink({});
    }
};

class ShakenScene : public Shaken, public testing::WithParamInterface<std::string> {};

TEST_P(ShakenScene, SurvivesAToddler) {
    // A bout lasts 120 seconds, and the division drops the remainder: 4 minutes give two bouts, 5
    // also give two, and 1 gives none.
    const int bouts = numberFromEnvironment("PASTURE_TODDLER_MINUTES", 4) / 2;
    const int firstSeed = numberFromEnvironment("PASTURE_TODDLER_SEED", 1);
    // Each bout has the next seed. The first failure ends the series, and its script is the one
    // that stays on disk.
    for (int bout = 0; bout < bouts && !HasFailure(); ++bout) {
        letAToddlerPlay(GetParam(), firstSeed + bout, 120);
        expectNothingMissing();
    }
}

INSTANTIATE_TEST_SUITE_P(Every, ShakenScene, testing::ValuesIn(everyScene()),
                         [](const auto& scene) { return withoutBlanks(scene.param); });

TEST_F(Shaken, EverySceneOpensAndClosesWithAnEmptyPack) {
    expectEverySceneToOpenAndClose(TemporaryFolder());
}

TEST_F(Shaken, EverySceneOpensAndClosesWithFilesCutShort) {
    const TemporaryFolder torn;
    for (const fs::directory_entry& file : fs::directory_iterator(PASTURE_ASSETS)) {
        // A third stay whole, so that sound files meet broken ones: a skeleton whose page is torn, say.
        const std::string name = file.path().filename();
        // The length of the name picks the cut, so a file is torn the same way on each run and a
        // failure can be repeated. A name of 9 letters keeps ten bytes, one of 10 keeps half, and
        // one of 11 stays whole.
        const std::array<std::size_t, 3> lengths{10, file.file_size() / 2, file.file_size()};
        const std::string bytes = engine::readFile(file.path()).value_or("");
        ASSERT_TRUE(engine::writeFile(torn.path() + "/" + name, bytes.substr(0, lengths[name.size() % 3])));
    }
    expectEverySceneToOpenAndClose(torn);
}

TEST_F(Shaken, TwoHundredChangesOfSceneLeaveNothingBehind) {
    // Both counts are taken in the same scene after the same wait, with unused textures purged, so
    // that they differ only by what the visits left behind.
    const auto census = [this] {
        open("hub 2");
        wait(2);
        engine::textures().purge();
        return std::pair{engine::Node::liveCount(), engine::textures().liveCount()};
    };
    const auto before = census();
    const std::vector<std::string> scenes = everyScene();
    // A visit is one way in and one way out, so 100 of them make two hundred changes. The
    // remainder goes round the list again when it is shorter than that.
    for (std::size_t visit = 0; visit < 100; ++visit) {
        open(scenes[visit % scenes.size()]);
        wait(4);
        back();
        wait(1.5F);
        back();
        wait(0.5F);
    }
    EXPECT_EQ(census(), before);
}

} // namespace
} // namespace pasture::test
