// The default pack as it was baked, file by file, held against the game's loaders.
#include "engine/audio/mp3_decoder.h"
#include "engine/io/property_list.h"
#include "engine/particles/definition.h"
#include "engine/render/png.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/tracks.h"
#include "tools/bake/core/files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bake {
namespace {

using Quads = std::vector<engine::PosedQuad>;

std::vector<Path> filesOf(std::string_view extension) {
    std::vector<Path> files = findFiles(PASTURE_ASSETS, extension);
    EXPECT_FALSE(files.empty()) << "the pack is not baked";
    return files;
}

std::string bytesOf(const Path& file) {
    const Result<std::string> bytes = readFile(file);
    EXPECT_TRUE(bytes) << bytes.error();
    return bytes ? *bytes : "";
}

std::shared_ptr<const engine::SkeletonData> skeletonOf(const Path& file) {
    const engine::LoadedSkeleton loaded =
        engine::loadSkeleton(bytesOf(file), bytesOf(Path(file).replace_extension(".atlas")));
    EXPECT_EQ(loaded.error, "") << file;
    return loaded.data;
}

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
            const auto header = engine::readPngHeader(bytesOf(file.parent_path() / page.image), error);
            ASSERT_TRUE(header) << page.image << ": " << error;
            EXPECT_EQ(header->size.width, page.size.width) << page.image;
            EXPECT_EQ(header->size.height, page.size.height) << page.image;
        }
        for (const engine::Clip& clip : data->clips) {
            const Quads first = frameOf(data, clip, 0);
            const auto differs = [&](float share) { return !lookAlike(first, frameOf(data, clip, share)); };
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
        if (file.filename() != "MultiLanguage.plist") {
            const auto emitter = engine::readParticleDefinition(*list, error);
            ASSERT_TRUE(emitter) << file << ": " << error;
            EXPECT_TRUE(is_regular_file(file.parent_path() / emitter->image)) << file;
        }
    }
}

TEST(Pack, EverySoundDecodesWholeAndIsNeitherSilentNorClipped) {
    constexpr int faint = 1000;
    constexpr int fullScale = 32767;
    for (const Path& file : filesOf(".mp3")) {
        const auto sound = engine::Mp3Decoder::open(bytesOf(file));
        ASSERT_TRUE(sound && !sound->isCutShort()) << file;
        std::vector<std::int16_t> samples(sound->format().frames * sound->format().channels);
        EXPECT_EQ(sound->read(samples), samples.size()) << file;
        const auto [lowest, highest] = std::ranges::minmax(samples);
        const int peak = std::max<int>(-lowest, highest);
        EXPECT_GT(peak, faint) << file;
        EXPECT_LT(peak, fullScale) << file;
    }
}

} // namespace
} // namespace bake
