// Parsed skeleton files, shared by every node that shows them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Assets;
struct SkeletonData;

class SkeletonCache {
public:
    explicit SkeletonCache(Assets& assets) : assets(assets) {}

    // Reads "name.json" and "name.atlas". Missing or broken files give a skeleton without bones or clips.
    [[nodiscard]] std::shared_ptr<const SkeletonData> get(std::string_view name);

private:
    [[nodiscard]] std::shared_ptr<const SkeletonData> load(const std::string& name);

    Assets& assets;
    std::map<std::string, std::weak_ptr<const SkeletonData>, std::less<>> inUse;
};

} // namespace engine
