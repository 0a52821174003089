// Runs a shell command, for the tests of whole programs.
#pragma once

#include <string>

namespace pasture::test {

struct ShellResult {
    // -1 when a signal ended it.
    int status = 0;
    std::string output;
};

[[nodiscard]] ShellResult shell(const std::string& command);

} // namespace pasture::test
