// The record of what was baked from what. It lives in the pack's folder, and so travels with a copy of it.
#pragma once

#include "tools/bake/core/files.h"

#include <cstdint>
#include <map>

namespace bake {

// The fingerprint of each output, by its name.
using Stamps = std::map<std::string, std::uint64_t>;

// For an output that is ours but may be half written.
constexpr std::uint64_t unfinished = 0;

[[nodiscard]] Stamps readStamps(const Path& pack);
[[nodiscard]] Error writeStamps(const Path& pack, const Stamps& stamps);

} // namespace bake
