// The engine's loaders, each wrapped so that arbitrary bytes are parsed and then used as the game would.
#pragma once

#include <span>
#include <string_view>

namespace engine::fuzz {

struct Loader {
    // Also the name of its folder of cases.
    std::string_view name;
    // Whether the bytes were accepted.
    bool (*exercise)(std::string_view bytes);
};

[[nodiscard]] std::span<const Loader> loaders();

} // namespace engine::fuzz
