// Whatever a loader accepts must be safe to play.
#include "tests/fuzz/loaders.h"

#include "engine/io/property_list.h"
#include "engine/io/settings.h"
#include "engine/particles/emitter.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/tracks.h"

#include <array>

namespace engine::fuzz {
namespace {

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
    for (const Clip& clip : loaded.data->clips) {
        tracks.queue(0, clip.name, true);
        tracks.queue(1, clip.name, false);
    }
    std::vector<PosedQuad> quads;
    for (std::size_t step = 0; step < 12; ++step) {
        pose.setSkin(loaded.data->skins[step % loaded.data->skins.size()].name);
        tracks.advance(0.2F);
        tracks.apply(pose);
        pose.updateWorld();
        pose.collectQuads(quads);
        for (const PosedQuad& quad : quads) {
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

constexpr std::array<Loader, 5> all{{
    {"skeleton", skeleton},
    {"atlas", atlas},
    {"particle", particle},
    {"property-list", propertyList},
    {"settings", settings},
}};

} // namespace

std::span<const Loader> loaders() {
    return all;
}

} // namespace engine::fuzz
