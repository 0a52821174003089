// Whole files in and out.
#include "engine/io/files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

// The flush empties stdio's buffer and fsync pushes the bytes on to the disk, so replaceFile()
// never renames a draft whose contents are still only in memory.
bool writeThrough(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose comes first in the test, so that the file is closed even after a failed write.
    return std::fclose(file) == 0 && written;
}

} // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t limit) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(std::min<std::uintmax_t>(size, limit), '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that has shrunk since it was measured ends the read early and gives nothing. An empty
    // file gives an empty string.
    if (!file.read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so their failure shows in good().
    file.close();
    return file.good();
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // The draft lies beside its target, because a rename cannot cross file systems.
    const std::string draft = path + ".new";
    if (writeThrough(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    std::filesystem::remove(draft, ignored);
    return false;
}

} // namespace engine
