// Starts the probes and waits for their word.
#include "bench/probing.h"

#include "hosts/common/folders.h"

#include <array>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

// Runs the game and a bare window as child processes and compares what they report. Each child
// writes one line to a pipe when it is done: its arrival ends the timing, and its content is the
// peak memory. Launch time is the median of many alternating runs, while memory comes from a
// single run of each.
constexpr int launches = 15;

struct Finish {
    double milliseconds = 0;
    double peakMebibytes = 0;
};

std::optional<Finish> runProbe(std::vector<const char*> command) {
    // The argument list of a spawned process must end in a null pointer.
    command.push_back(nullptr);
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t plumbing;
    posix_spawn_file_actions_init(&plumbing);
    posix_spawn_file_actions_adddup2(&plumbing, ends[1], STDOUT_FILENO);
    pid_t probe = 0;
    std::array<char, 32> line{};
    bool heard = false;
    const double milliseconds = millisecondsOf([&] {
        posix_spawn(&probe, command[0], &plumbing, nullptr, const_cast<char**>(command.data()), environ);
        // The parent's copy of the write end must go before the read. Otherwise a probe that dies
        // silently would never give end of file, and the read would hang.
        close(ends[1]);
        // One byte less than the buffer, so that a zero is left to end the number for `strtod`.
        heard = read(ends[0], line.data(), line.size() - 1) > 0;
    });
    // Waiting comes after the timing, so shutdown is not counted, and the next probe does not
    // overlap this one.
    if (probe != 0) {
        waitpid(probe, nullptr, 0);
    }
    close(ends[0]);
    posix_spawn_file_actions_destroy(&plumbing);
    // The probe reports KiB: 51200 becomes 50 MiB.
    return heard ? std::optional(Finish{milliseconds, std::strtod(line.data(), nullptr) / 1024})
                 : std::nullopt;
}

} // namespace

std::optional<Comparison> measureLaunch() {
    // All launches share this folder, so what the game stores in one is there for the next.
    const pasture::TemporaryFolder data;
    std::vector<double> gameTimes;
    std::vector<double> bareTimes;
    for (int launch = 0; launch < launches; ++launch) {
        const std::optional<Finish> game = runProbe({GAME_PROBE, "launch", data.path().c_str()});
        const std::optional<Finish> bare = runProbe({BARE_PROBE});
        if (!game || !bare) {
            return std::nullopt;
        }
        gameTimes.push_back(game->milliseconds);
        bareTimes.push_back(bare->milliseconds);
    }
    return Comparison{.ours = median(gameTimes), .yardstick = median(bareTimes)};
}

std::optional<Comparison> measureJourneyMemory() {
    const pasture::TemporaryFolder data;
    const std::optional<Finish> game = runProbe({GAME_PROBE, "journey", data.path().c_str()});
    const std::optional<Finish> bare = runProbe({BARE_PROBE});
    if (!game || !bare) {
        return std::nullopt;
    }
    return Comparison{.ours = game->peakMebibytes, .yardstick = bare->peakMebibytes};
}

} // namespace bench
