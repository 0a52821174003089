// Replays the fuzzers' seeds, which must load, and whatever they have found, which must do no harm.
#include "engine/io/files.h"
#include "tests/fuzz/loaders.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace engine::fuzz {
namespace {

TEST(FuzzCases, SeedsLoadAndFindingsDoNoHarm) {
    for (const Loader& loader : loaders()) {
        for (const auto& file :
             std::filesystem::directory_iterator(PASTURE_FUZZ_CASES "/" + std::string(loader.name))) {
            const bool accepted = loader.exercise(readFile(file.path()).value());
            EXPECT_TRUE(accepted || file.path().stem() != "seed") << file.path();
        }
    }
}

} // namespace
} // namespace engine::fuzz
