// The pack's pictures, known at first by their headers alone.
#include "engine/render/texture.h"

#include "engine/io/assets.h"
#include "engine/render/png.h"
#include "engine/render/texture_source.h"

#include <map>

namespace engine {
namespace {

// Reads the file with one of the PNG functions, and reports what that finds wrong.
template <typename Parse>
auto readPicture(Assets& assets, std::string_view name, std::size_t limit, Parse parse) {
    std::string error;
    const std::optional<std::string> bytes = assets.read(name, limit);
    auto result = bytes ? parse(*bytes, error) : std::nullopt;
    if (bytes && !result) {
        assets.reportBroken(name, error);
    }
    return result;
}

} // namespace

Size measure(const Texture& texture) {
    return {texture.size.width / texture.density, texture.size.height / texture.density};
}

struct TextureCache::State {
    Assets& assets;
    std::map<std::string, TextureRef, std::less<>> textures;
};

TextureCache::TextureCache(Assets& assets) : state(new State{.assets = assets}) {}

TextureCache::~TextureCache() = default;

TextureRef TextureCache::get(std::string_view name) {
    if (const auto known = state->textures.find(name); known != state->textures.end()) {
        return known->second;
    }
    const std::optional<PngHeader> header = readPicture(state->assets, name, PngHeader::span, readPngHeader);
    if (!header) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(
        header->size, header->density, [&assets = state->assets, file = std::string(name)](int halvings) {
            return readPicture(assets, file, std::string::npos,
                               [&](std::string_view bytes, std::string& error) {
                                   return decodePng(bytes, error, halvings);
                               });
        });
    state->textures.emplace(name, texture);
    return texture;
}

void TextureCache::purge() {
    std::erase_if(state->textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::size_t TextureCache::liveCount() const {
    return state->textures.size();
}

} // namespace engine
