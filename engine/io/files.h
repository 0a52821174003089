// Whole files in and out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file's bytes, or its first `limit` bytes.
[[nodiscard]] std::optional<std::string> readFile(const std::string& path,
                                                  std::size_t limit = std::string::npos);

[[nodiscard]] bool writeFile(const std::string& path, std::string_view bytes);

// Writes a new file and renames it, so that `path` always holds the old bytes or the new ones. Makes the
// folder if need be.
[[nodiscard]] bool replaceFile(const std::string& path, std::string_view bytes);

} // namespace engine
