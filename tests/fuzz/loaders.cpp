// Whatever a loader accepts must be safe to play.
#include "tests/fuzz/loaders.h"

#include "engine/audio/mp3_decoder.h"
#include "engine/io/property_list.h"
#include "engine/io/settings.h"
#include "engine/particles/emitter.h"
#include "engine/render/png.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/tracks.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace engine::fuzz {
namespace {

// Runs arbitrary bytes through the engine's parsers and then uses whatever was accepted, so that a
// bad value let through shows up as a crash. Each loader returns false for refused bytes and true
// for accepted ones, and some abort when a result contradicts itself. A skeleton needs an atlas
// and the other way round, so the bytes under test are paired with a small valid partner from the
// two constants here, which share the region name body.
constexpr std::string_view soundAtlas =
    "page.png\nsize: 64,64\nbody\n  rotate: false\n  xy: 0, 0\n  size: 32, 32\n"
    "  orig: 32, 32\n  offset: 0, 0\n";
constexpr std::string_view soundSkeleton = R"({"bones": [{"name": "root"}],
    "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
    "skins": {"default": {"body": {"body": {"width": 32, "height": 32}}}}})";

bool playSkeleton(std::string_view json, std::string_view atlas) {
    const LoadedSkeleton loaded = loadSkeleton(json, atlas, [](const std::string&) { return Size{64, 64}; });
    if (!loaded.data) {
        return false;
    }
    Pose pose(loaded.data, 0.5F);
    Tracks tracks(loaded.data);
    // Each clip goes on one track looping and on the other played once, so both kinds of hand-over
    // are exercised, with two tracks writing into the same pose.
    for (const Clip& clip : loaded.data->clips) {
        tracks.queue(0, clip.name, true);
        tracks.queue(1, clip.name, false);
    }
    std::vector<PosedQuad> quads;
    for (std::size_t step = 0; step < 12; ++step) {
        // The skins take turns while the clips play: with 5 of them, step 7 wears the one at index
        // 2.
        pose.setSkin(loaded.data->skins[step % loaded.data->skins.size()].name);
        tracks.advance(0.2F);
        tracks.apply(pose);
        pose.updateWorld();
        pose.collectQuads(quads);
        for (const PosedQuad& quad : quads) {
            // The lookup is the check: at() throws for a page that does not exist, and nothing
            // here catches it.
            static_cast<void>(loaded.data->pages.at(quad.page));
        }
        static_cast<void>(pose.boundingBox());
    }
    return true;
}

bool skeleton(std::string_view bytes) {
    return playSkeleton(bytes, soundAtlas);
}

bool atlas(std::string_view bytes) {
    return playSkeleton(soundSkeleton, bytes);
}

bool propertyList(std::string_view bytes) {
    std::string error;
    return parsePropertyList(bytes, error).has_value();
}

bool particle(std::string_view bytes) {
    std::string error;
    const std::optional<Property> list = parsePropertyList(bytes, error);
    const std::optional<ParticleDefinition> definition =
        list ? readParticleDefinition(*list, error) : std::nullopt;
    if (!definition) {
        return false;
    }
    Emitter emitter(*definition, 1);
    for (int step = 0; step < 6; ++step) {
        emitter.advance(0.1F, {});
        for (const Particle& living : emitter.particles()) {
            static_cast<void>(living.color());
        }
    }
    return true;
}

bool settings(std::string_view bytes) {
    return Settings::parse(bytes).has_value();
}

// A scene knows a picture first by the start of its file, and later decodes it as large as it is drawn:
// whole, or from the half-size copies that a large one carries.
bool picture(std::string_view bytes) {
    constexpr int mostHalvings = 3;
    std::string error;
    // Hands over the header's bytes alone, or fewer if the input is shorter, as substr stops at
    // the end.
    const std::optional<PngHeader> header = readPngHeader(bytes.substr(0, PngHeader::span), error);
    if (!header) {
        return false;
    }
    bool whole = false;
    for (int halvings = 0; halvings <= mostHalvings; ++halvings) {
        // Zero halvings ask for the whole picture. A smaller copy may be missing, so a failure
        // here moves on to the next size.
        const std::optional<Bitmap> bitmap = decodePng(bytes, error, halvings);
        if (!bitmap) {
            continue;
        }
        // The texture was measured by the header, and is drawn at that size whatever copy fills it.
        const int step = 1 << halvings;
        // Sizes round up, so that an odd edge keeps its last pixel: a width of 5 halved once is (5
        // + 1) / 2 = 3.
        const PixelSize expected{(header->size.width + step - 1) / step,
                                 (header->size.height + step - 1) / step};
        if (bitmap->size != expected ||
            bitmap->pixels.size() !=
                static_cast<std::size_t>(expected.width) * static_cast<std::size_t>(expected.height)) {
            std::abort();
        }
        // A smaller copy that decodes does not make up for a whole picture that fails.
        whole = whole || halvings == 0;
    }
    return whole;
}

// The speaker decodes a short sound whole, and streams a long one in chunks, from the start again when it
// loops. Each sound is taken both ways here, whatever its length.
bool sound(std::string_view bytes) {
    const std::unique_ptr<Mp3Decoder> decoder = Mp3Decoder::open(std::string(bytes));
    if (!decoder || decoder->isCutShort()) {
        return false;
    }
    const SoundFormat& format = decoder->format();
    // Written as a negation so that a length that is not a number is caught too.
    if (format.rate <= 0 || (format.channels != 1 && format.channels != 2) || !(format.seconds() > 0)) {
        std::abort();
    }
    std::vector<std::int16_t> whole(static_cast<std::size_t>(format.frames * format.channels));
    if (decoder->read(whole) > whole.size()) {
        std::abort();
    }
    decoder->rewind();
    constexpr int chunksPerSecond = 5;
    // A fifth of a second, counted in samples of all channels: 44100 / 5 * 2 = 17640 for stereo.
    std::vector<std::int16_t> chunk(
        static_cast<std::size_t>(format.rate / chunksPerSecond * format.channels));
    int rewinds = 0;
    // A read that does not fill the chunk marks the end; if the sound fills its last chunk
    // exactly, the next read gives 0 and does the same. The loop's own step reads once more after
    // the second rewind, so the restart is tried both times.
    for (std::size_t count = decoder->read(chunk); rewinds < 2; count = decoder->read(chunk)) {
        if (count > chunk.size()) {
            std::abort();
        }
        if (count < chunk.size()) {
            decoder->rewind();
            ++rewinds;
        }
    }
    return true;
}

// The replay test opens a folder for each row and throws if it is missing, so a new loader needs
// its folder of cases as well as a larger array size.
constexpr std::array<Loader, 7> all{{
    {"skeleton", skeleton},
    {"atlas", atlas},
    {"particle", particle},
    {"property-list", propertyList},
    {"settings", settings},
    {"picture", picture},
    {"sound", sound},
}};

} // namespace

// The array has static storage, so a pointer to one of its entries, such as the fuzzer keeps,
// stays valid.
std::span<const Loader> loaders() {
    return all;
}

} // namespace engine::fuzz
