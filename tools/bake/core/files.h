// Reading, writing and finding whole files.
#pragma once

#include "tools/bake/core/result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

Result<std::string> readFile(const Path& file);
[[nodiscard]] Error writeFile(const Path& file, std::string_view bytes);

// Every file below `folder` with an extension such as ".pictures", sorted.
[[nodiscard]] std::vector<Path> findFiles(const Path& folder, std::string_view extension);

// A new folder for temporary files, removed with all it holds when this object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const Path& path() const { return folder; }

private:
    Path folder;
};

} // namespace bake
