// Reads the pack's files and reports the ones that are absent or broken.
#include "engine/io/assets.h"

#include "engine/base/log.h"
#include "engine/io/files.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

// Names also come out of atlases and particle files, which must not reach beyond the pack.
bool staysInside(std::string_view name) {
    const std::filesystem::path path(name);
    // A NUL is looked for in the raw text, since the file calls stop at one and would open a
    // shorter name than the one checked. Any ".." step is refused, so "a/../b" fails although it
    // would stay inside, while "a..b" passes.
    return name.find('\0') == std::string_view::npos && !path.has_root_path() &&
           std::none_of(path.begin(), path.end(), [](const auto& step) { return step == ".."; });
}

} // namespace

Assets::Assets(std::string folder) : folder(std::move(folder)) {}

std::string Assets::pathOf(std::string_view name) const {
    return folder + '/' + std::string(name);
}

bool Assets::has(std::string_view name) const {
    std::error_code error;
    // With an error code the check does not throw, and a look-up that fails counts as absent.
    return staysInside(name) && std::filesystem::is_regular_file(pathOf(name), error);
}

std::optional<std::string> Assets::read(std::string_view name, std::size_t limit) {
    if (!has(name)) {
        reportMissing(name);
        return std::nullopt;
    }
    // The file was there a moment ago, so a failure from here on is reported as broken and not as
    // missing.
    std::optional<std::string> bytes = readFile(pathOf(name), limit);
    if (!bytes) {
        reportBroken(name, "it cannot be read");
    }
    return bytes;
}

void Assets::reportMissing(std::string_view name) {
    const std::scoped_lock lock(reporting);
    if (const auto [entry, isNew] = reported.emplace(name); isNew) {
        logWarning("\"%s\" is missing", entry->c_str());
    }
    // This stands outside the test above, so repeats are heard too. It runs under the lock, which
    // is not recursive: the callback must not report to the same Assets.
    if (onMissing) {
        onMissing(name);
    }
}

void Assets::reportBroken(std::string_view name, std::string_view reason) {
    const std::scoped_lock lock(reporting);
    if (const auto [entry, isNew] = reported.emplace(name); isNew) {
        logWarning("\"%s\" is broken: %s", entry->c_str(), std::string(reason).c_str());
    }
}

} // namespace engine
