// Looks up a skeleton's parts by name.
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

namespace engine {
namespace {

// Searches a list from front to back and gives the first entry of that name, so a later duplicate
// is never found.
template <class Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

} // namespace

// While the reader is still filling `bones`, this finds only those already added.
std::optional<std::size_t> SkeletonData::findBone(std::string_view name) const {
    return indexOf(bones, name);
}

std::optional<std::size_t> SkeletonData::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

// The pointer aims into `skins` and holds only while that vector is neither changed nor destroyed.
const Skin* SkeletonData::findSkin(std::string_view name) const {
    const std::optional<std::size_t> index = indexOf(skins, name);
    return index ? &skins[*index] : nullptr;
}

const Clip* SkeletonData::findClip(std::string_view name) const {
    const std::optional<std::size_t> index = indexOf(clips, name);
    return index ? &clips[*index] : nullptr;
}

} // namespace engine
