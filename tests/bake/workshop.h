// A throw-away content folder and the pack baked from it.
#pragma once

#include "tools/bake/bake.h"

#include <gmock/gmock.h>

namespace bake {

// Writes sources into a scratch folder, bakes them and reads the results back. Nothing is cached
// here, so a test can edit and bake again.
class Workshop {
public:
    void write(const Path& file, std::string_view text) const {
        std::filesystem::create_directories((content / file).parent_path());
        // A failure ends only this function, and the test goes on.
        ASSERT_EQ(writeFile(content / file, text), std::nullopt);
    }

    void writeSheet(const Path& file, const std::string& elements) const {
        write(file, R"(<svg xmlns="http://www.w3.org/2000/svg">)" + elements + "</svg>");
    }

    [[nodiscard]] Outcome bake(const std::string& only = {}) const {
        // An empty `only` bakes everything.
        return bakePack({.content = content, .output = pack, .only = only});
    }

    [[nodiscard]] bool has(const std::string& name) const { return std::filesystem::exists(pack / name); }

    [[nodiscard]] std::string read(const std::string& name) const {
        const Result<std::string> bytes = readFile(pack / name);
        // A missing file reads as empty.
        return bytes ? *bytes : "";
    }

    // Must stay first, as the two paths below are built from it.
    ScratchFolder folder;
    Path content = folder.path() / "content";
    Path pack = folder.path() / "pack";
};

} // namespace bake
