// libFuzzer's entries: pasture-fuzz --loader=atlas NEW_CASES tests/fuzz/cases/atlas
#include "tests/fuzz/loaders.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Feeds libFuzzer's inputs to one loader, which is picked by name from the command line before the
// first input arrives. Without a known name the process ends, so the pointer is set whenever an
// input is run.
const engine::fuzz::Loader* chosen = nullptr;

} // namespace

extern "C" [[gnu::visibility("default")]] int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    for (const std::string_view argument : std::span(*argv, *argc)) {
        for (const engine::fuzz::Loader& loader : engine::fuzz::loaders()) {
            if (argument == "--loader=" + std::string(loader.name)) {
                chosen = &loader;
            }
        }
    }
    if (chosen == nullptr) {
        std::fputs("Name a folder of tests/fuzz/cases with --loader=NAME\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The verdict is dropped: refusing bytes is a fine outcome, and a crash is what counts.
    chosen->exercise({reinterpret_cast<const char*>(data), size});
    return 0;
}
