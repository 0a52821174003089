// Finds and checks the folders that a host on a computer plays from and writes to.
#pragma once

#include <string>

namespace pasture {

// The pack beside the program, or else the one that the build baked.
[[nodiscard]] std::string defaultAssetFolder();

// Both log what is wrong before they give false.
[[nodiscard]] bool checkAssetFolder(const std::string& folder);
[[nodiscard]] bool makeDataFolder(const std::string& folder);

// A fresh folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::string& path() const { return folder; }

private:
    std::string folder;
};

} // namespace pasture
