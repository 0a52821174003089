// The stamps file: a fingerprint and a name on each line.
#include "tools/bake/core/stamps.h"

#include <fstream>
#include <sstream>

namespace bake {
namespace {

constexpr const char* stampsName = ".stamps";

} // namespace

// A missing file gives no stamps, so every output looks stale. Reading ends at the first line that
// does not parse and keeps those before it.
Stamps readStamps(const Path& pack) {
    Stamps stamps;
    std::ifstream stream(pack / stampsName);
    std::uint64_t fingerprint = 0;
    std::string name;
    // `ignore` skips the one blank after the number, and `getline` takes the rest, so names may
    // hold blanks.
    while (stream >> std::hex >> fingerprint && std::getline(stream.ignore(), name)) {
        stamps[name] = fingerprint;
    }
    return stamps;
}

Error writeStamps(const Path& pack, const Stamps& stamps) {
    std::ostringstream text;
    for (const auto& [name, fingerprint] : stamps) {
        text << std::hex << fingerprint << ' ' << name << '\n';
    }
    return writeFile(pack / stampsName, text.str());
}

} // namespace bake
