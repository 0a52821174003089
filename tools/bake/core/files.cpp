// Whole files, with errors as values.
#include "tools/bake/core/files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace bake {

namespace fs = std::filesystem;

// Reads and writes whole files in binary, so bytes pass unchanged, and reports failure in the
// returned value. A read takes the size first and fails if fewer bytes arrive. ScratchFolder is
// the exception: without its folder it ends the program.
Result<std::string> readFile(const Path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        return Failure{"cannot read " + file.string()};
    }
    return bytes;
}

Error writeFile(const Path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check flushes the buffer, so a late failure such as a full disk is
    // reported too.
    stream.close();
    return stream ? Error{} : "cannot write " + file.string();
}

std::vector<Path> findFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> found;
    std::error_code error;
    // A folder that cannot be opened gives an empty list, not an error.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.path().extension() == extension && entry.is_regular_file(error)) {
            found.push_back(entry.path());
        }
    }
    // The file system lists entries in no fixed order, so sorting keeps results the same between
    // runs.
    std::ranges::sort(found);
    return found;
}

ScratchFolder::ScratchFolder() {
    std::error_code error;
    // mkdtemp replaces the six X's in this string itself, so the real name is known only
    // afterwards.
    std::string name = fs::temp_directory_path(error) / "pasture-bake-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) {
        std::perror("cannot make a temporary folder");
        std::abort();
    }
    folder = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace bake
