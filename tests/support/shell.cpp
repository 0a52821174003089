// Collects a command's standard output and exit status.
#include "tests/support/shell.h"

#include <cstdio>
#include <sys/wait.h>

namespace pasture::test {

// Runs the command through popen and reads its output to the end before pclose waits for the exit
// status.
ShellResult shell(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {.status = -1};
    }
    std::string output;
    // An int keeps EOF apart from the byte 0xFF.
    for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe)) {
        output += static_cast<char>(byte);
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

} // namespace pasture::test
