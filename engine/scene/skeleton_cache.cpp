// Loads skeleton files from the pack.
#include "engine/scene/skeleton_cache.h"

#include "engine/io/assets.h"
#include "engine/render/texture.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {
namespace {

// Looks a skeleton up by name, reading and parsing its two files only when nobody holds the
// earlier result any more. The map keeps weak pointers, so the data lives as long as its users do
// and an expired entry is filled again in place. A failed load ends in a skeleton that has one
// skin, so callers get a pointer that is not null.
Size measurePage(const std::string& image) {
    const TextureRef page = textures().get(image);
    return page ? measure(*page) : Size{};
}

std::shared_ptr<const SkeletonData> emptySkeleton() {
    // A pose takes the address of the first skin, so even an empty skeleton needs one.
    return std::make_shared<const SkeletonData>(SkeletonData{.skins = {Skin{.name = "default"}}});
}

} // namespace

std::shared_ptr<const SkeletonData> SkeletonCache::get(std::string_view name) {
    std::weak_ptr<const SkeletonData>& entry = inUse[std::string(name)];
    std::shared_ptr<const SkeletonData> data = entry.lock();
    if (!data) {
        data = load(std::string(name));
        entry = data;
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonCache::load(const std::string& name) {
    const std::optional<std::string> json = assets.read(name + ".json");
    const std::optional<std::string> atlas = assets.read(name + ".atlas");
    if (!json || !atlas) {
        return emptySkeleton();
    }
    const LoadedSkeleton loaded = loadSkeleton(*json, *atlas, measurePage);
    if (!loaded.data) {
        assets.reportBroken(name + ".json with " + name + ".atlas", loaded.error);
        return emptySkeleton();
    }
    return loaded.data;
}

} // namespace engine
