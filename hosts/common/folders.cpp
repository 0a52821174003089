// The asset folder, the data folder and temporary ones.
#include "hosts/common/folders.h"

#include "engine/base/log.h"

#include <cstdlib>
#include <filesystem>

namespace pasture {
namespace {

namespace fs = std::filesystem;

// Looks only at the folder's own entries and stops at the first ".png". A folder that is missing
// or cannot be read gives the end iterator instead of an exception, and so counts as having none.
bool holdsPictures(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator file(folder, error); file != fs::directory_iterator();
         file.increment(error)) {
        if (file->path().extension() == ".png") {
            return true;
        }
    }
    return false;
}

} // namespace

std::string defaultAssetFolder() {
    std::error_code error;
    const fs::path beside = fs::read_symlink("/proc/self/exe", error).parent_path() / "assets";
    // The error is tested first: if the link cannot be read, `beside` is just "assets", which
    // would be looked up in the current folder.
    return !error && fs::is_directory(beside, error) ? beside.string() : PASTURE_ASSETS;
}

bool checkAssetFolder(const std::string& folder) {
    if (holdsPictures(folder)) {
        return true;
    }
    engine::logWarning(
        "There is no pack in \"%s\". Give --assets the folder of one, or run ./play to bake it.",
        folder.c_str());
    return false;
}

bool makeDataFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // A folder that already exists is no error, though `create_directories` then returns false, so
    // the error code is what counts.
    if (error) {
        engine::logWarning("Cannot make the data folder \"%s\": %s", folder.c_str(), error.message().c_str());
    }
    return !error;
}

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    const fs::path parent = fs::temp_directory_path(error);
    folder = (error ? "/tmp" : parent) / "pasture-XXXXXX";
    // `mkdtemp` writes the real name over the X's, straight into `folder`.
    if (mkdtemp(folder.data()) == nullptr) {
        engine::logWarning("Cannot make a temporary folder like \"%s\"", folder.c_str());
    }
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace pasture
