// Replays the fuzzers' seeds, which must load, and whatever they have found, which must do no harm.
#include "engine/io/files.h"
#include "tests/fuzz/loaders.h"

#include <filesystem>
#include <gtest/gtest.h>

// Under the sanitizers, no case of a few bytes may ask for memory that only a picture of the largest size
// would need several times over.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "max_allocation_size_mb=256";
}

namespace engine::fuzz {
namespace {

TEST(FuzzCases, SeedsLoadAndFindingsDoNoHarm) {
    for (const Loader& loader : loaders()) {
        for (const auto& file :
             std::filesystem::directory_iterator(PASTURE_FUZZ_CASES "/" + std::string(loader.name))) {
            const bool accepted = loader.exercise(readFile(file.path()).value());
            EXPECT_TRUE(accepted || !file.path().stem().string().starts_with("seed")) << file.path();
        }
    }
}

} // namespace
} // namespace engine::fuzz
