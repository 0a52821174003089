// The default pack as it was baked, file by file, held against the game's loaders.
#include "engine/audio/mp3_decoder.h"
#include "engine/io/property_list.h"
#include "engine/particles/definition.h"
#include "engine/particles/emitter.h"
#include "engine/render/png.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/tracks.h"
#include "tools/bake/core/files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bake {
namespace {

using Quads = std::vector<engine::PosedQuad>;

// An empty list counts as a failure, because a test that loops over no files would otherwise pass
// without checking anything.
std::vector<Path> filesOf(std::string_view extension) {
    std::vector<Path> files = findFiles(PASTURE_ASSETS, extension);
    EXPECT_FALSE(files.empty()) << "the pack is not baked";
    return files;
}

// A file that cannot be read is reported here and gives an empty string, so the caller goes on and
// its own check then fails too.
std::string bytesOf(const Path& file) {
    const Result<std::string> bytes = readFile(file);
    EXPECT_TRUE(bytes) << bytes.error();
    return bytes ? *bytes : "";
}

// The atlas is expected beside the skeleton under the same name, with only the extension changed.
std::shared_ptr<const engine::SkeletonData> skeletonOf(const Path& file) {
    const engine::LoadedSkeleton loaded =
        engine::loadSkeleton(bytesOf(file), bytesOf(Path(file).replace_extension(".atlas")));
    EXPECT_EQ(loaded.error, "") << file;
    return loaded.data;
}

// A new pose and new tracks are made for each frame, so nothing carries over from an earlier clip
// or moment. The share is a part of the clip's length: 0.5 of a clip of 2 seconds is 1 second in.
Quads frameOf(const std::shared_ptr<const engine::SkeletonData>& data, const engine::Clip& clip,
              float share) {
    engine::Pose pose(data);
    engine::Tracks tracks(data);
    tracks.set(0, clip.name, false);
    tracks.advance(clip.duration * share);
    tracks.apply(pose);
    pose.updateWorld();
    Quads quads;
    pose.collectQuads(quads);
    return quads;
}

// Quads are compared in drawing order. A different count or any change of texels, such as a
// swapped look, makes the frames differ, while corners may drift by less than one unit and still
// count as the same.
bool lookAlike(const Quads& one, const Quads& other) {
    return std::ranges::equal(one, other, [](const engine::PosedQuad& a, const engine::PosedQuad& b) {
        const auto near = [](engine::Vec2 p, engine::Vec2 q) { return distance(p, q) < 1; };
        return a.texels == b.texels && std::ranges::equal(a.corners, b.corners, near);
    });
}

TEST(Pack, EveryPictureDecodes) {
    for (const Path& file : filesOf(".png")) {
        std::string error;
        EXPECT_TRUE(engine::decodePng(bytesOf(file), error)) << file << ": " << error;
    }
}

TEST(Pack, EveryCharacterHasItsPagesAndMovesInEveryClip) {
    for (const Path& file : filesOf(".json")) {
        const auto data = skeletonOf(file);
        ASSERT_TRUE(data);
        for (const engine::AtlasPage& page : data->pages) {
            std::string error;
            // Only the header is read, which is enough to hold the picture's size against the one
            // the atlas states.
            const auto header = engine::readPngHeader(bytesOf(file.parent_path() / page.image), error);
            ASSERT_TRUE(header) << page.image << ": " << error;
            EXPECT_EQ(header->size.width, page.size.width) << page.image;
            EXPECT_EQ(header->size.height, page.size.height) << page.image;
        }
        for (const engine::Clip& clip : data->clips) {
            const Quads first = frameOf(data, clip, 0);
            const auto differs = [&](float share) { return !lookAlike(first, frameOf(data, clip, share)); };
            // One differing moment is enough. Several are tried because a motion can be back where
            // it began: one that repeats twice in its clip matches the first frame at 0.5 but can
            // still be caught at 0.13.
            EXPECT_TRUE(std::ranges::any_of(std::array{0.13F, 0.37F, 0.5F, 0.81F}, differs))
                << file.stem() << " is a still in " << clip.name;
        }
    }
}

TEST(Pack, EveryPropertyListLoadsAndEveryEmitterHasItsPicture) {
    for (const Path& file : filesOf(".plist")) {
        std::string error;
        const std::optional<engine::Property> list = engine::parsePropertyList(bytesOf(file), error);
        ASSERT_TRUE(list) << file << ": " << error;
        // This list must parse like the others, but it is not read as an emitter.
        if (file.filename() != "MultiLanguage.plist") {
            const auto emitter = engine::readParticleDefinition(*list, error);
            ASSERT_TRUE(emitter) << file << ": " << error;
            EXPECT_TRUE(is_regular_file(file.parent_path() / emitter->image)) << file;
        }
    }
}

// However the child carries the shower, its water falls below the head and never streams up from it.
TEST(Pack, TheHarvesterSprayFallsFromItsHeadWhileTheShowerMovesAndStands) {
    std::string error;
    const auto list =
        engine::parsePropertyList(bytesOf(Path(PASTURE_ASSETS) / "shower_particle.plist"), error);
    ASSERT_TRUE(list) << error;
    std::optional<engine::ParticleDefinition> spray = engine::readParticleDefinition(*list, error);
    ASSERT_TRUE(spray) << error;
    // The wash turns the sideways pull this way.
    spray->gravity.x = 650;
    // A quick finger crosses the window's height in half a second.
    constexpr float fingerSpeed = 640;
    struct Carry {
        const char* how;
        engine::Vec2 direction;
    };
    // One simulated second for each way of carrying. At 640 units a second the head moves about
    // 10.7 units per tick, far enough to leave its earlier drops well behind.
    for (const Carry& carry : {Carry{"standing", {0, 0}}, Carry{"down", {0, -1}}, Carry{"up", {0, 1}},
                               Carry{"sideways", {1, 0}}, Carry{"down and back", {-0.7F, -0.7F}}}) {
        engine::Emitter emitter(*spray, 1);
        engine::Vec2 head{300, 300};
        for (int tick = 0; tick < 60; ++tick) {
            head = head + carry.direction * (fingerSpeed / 60);
            emitter.advance(1.0F / 60, head);
        }
        ASSERT_FALSE(emitter.particles().empty());
        float highest = -1e6F;
        float heights = 0;
        for (const engine::Particle& drop : emitter.particles()) {
            // A drop's place is its birthplace plus its offset since then. Taken from the head's
            // final height, a positive number means above the head.
            const float height = (drop.birthplace + drop.offset).y - head.y;
            highest = std::max(highest, height);
            heights += height;
        }
        // A drop may be above the head by no more than the vertical spread, and the average must
        // be over 20 units below it.
        EXPECT_LE(highest, spray->positionVariance.y) << carry.how;
        EXPECT_LT(heights / std::ssize(emitter.particles()), -20) << carry.how;
    }
}

// A file that does not open or is cut short ends the test at once, while the later checks let it
// go on to the next file.
TEST(Pack, EverySoundDecodesWholeAndIsNeitherSilentNorClipped) {
    constexpr int faint = 1000;
    constexpr int fullScale = 32767;
    for (const Path& file : filesOf(".mp3")) {
        const auto sound = engine::Mp3Decoder::open(bytesOf(file));
        ASSERT_TRUE(sound && !sound->isCutShort()) << file;
        // Frames hold one sample per channel, so 1000 stereo frames need room for 2000. The read
        // must fill all of it.
        std::vector<std::int16_t> samples(sound->format().frames * sound->format().channels);
        EXPECT_EQ(sound->read(samples), samples.size()) << file;
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The negation is done in int, so a lowest sample of -32768 gives 32768 without
        // overflowing. A peak at full scale already counts as clipped.
        const int peak = std::max<int>(-lowest, highest);
        EXPECT_GT(peak, faint) << file;
        EXPECT_LT(peak, fullScale) << file;
    }
}

} // namespace
} // namespace bake
