// A throw-away pack folder for a test to fill, with the warnings that were logged while it lived.
#pragma once

#include "engine/base/log.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace engine {

// Catches the warnings logged during its lifetime and owns a fresh temporary folder for a test's
// files. The constructor's body installs the sink once the members exist, and the destructor takes
// it away before they go, then deletes the folder. The sink holds this, so the object must stay
// where it was built.
class ScratchPack {
public:
    ScratchPack() {
        setLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) {
                warnings.emplace_back(line);
            }
        });
    }

    ~ScratchPack() {
        setLogSink({});
        std::filesystem::remove_all(folder);
    }

    ScratchPack(const ScratchPack&) = delete;
    ScratchPack& operator=(const ScratchPack&) = delete;

    [[nodiscard]] std::string path(std::string_view name) const { return folder + '/' + std::string(name); }
    void write(std::string_view name, std::string_view bytes) const {
        EXPECT_TRUE(writeFile(path(name), bytes));
    }
    [[nodiscard]] std::vector<std::string> takeWarnings() { return std::exchange(warnings, {}); }

    // Must stand before assets, which is built from it.
    const std::string folder = newFolder();
    Assets assets{folder};

private:
    static std::string newFolder() {
        std::string pattern = testing::TempDir() + "pasture-XXXXXX";
        // mkdtemp overwrites the six X's in place, so pattern then holds the folder's real name.
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        return pattern;
    }

    std::vector<std::string> warnings;
};

} // namespace engine
