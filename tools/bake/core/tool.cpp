// Starts a program with its output on a pipe.
#include "tools/bake/core/tool.h"

#include <array>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake {
namespace {

// Takes a copy of the command because `posix_spawnp` wants pointers to mutable text. The null at
// the end marks where the arguments stop.
std::optional<pid_t> start(std::vector<std::string> command, int output) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // A program that reads its input meets the end of it at once instead of waiting on the
    // terminal.
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&streams, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, output, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    return error == 0 ? std::optional(child) : std::nullopt;
}

std::string readAll(int input) {
    std::string text;
    std::array<char, 4096> buffer{};
    ssize_t count = 0;
    while ((count = read(input, buffer.data(), buffer.size())) > 0) {
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return text;
}

} // namespace

Result<std::string> runTool(const std::vector<std::string>& command) {
    std::array<int, 2> ends{};
    // Close-on-exec keeps tools started meanwhile by other threads from inheriting this pipe and
    // holding it open. The copies that `start` makes for the child's own streams do not carry the
    // flag.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        return Failure{"cannot open a pipe for " + command.front()};
    }
    const std::optional<pid_t> child = start(command, ends[1]);
    // Our writing end must be closed before reading, or `readAll` would never see the end of the
    // output. Reading in turn comes before `waitpid`, since a child facing a full pipe would never
    // exit.
    close(ends[1]);
    std::string printed = readAll(ends[0]);
    close(ends[0]);
    if (!child) {
        return Failure{"cannot run " + command.front() + " (see packages.txt)"};
    }
    int status = 0;
    // A program ended by a signal did not exit, and so counts as failed too.
    if (waitpid(*child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return Failure{command.front() + " failed: " + printed};
    }
    return printed;
}

} // namespace bake
