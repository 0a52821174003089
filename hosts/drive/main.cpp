// pasture-drive: one command a line on standard input, one JSON event a line on standard output.
#include "hosts/common/folders.h"
#include "hosts/drive/session.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

// Plays the game from a script on standard input. The options are settled and the folders checked
// before the session starts, then each line goes to the session until the input ends. Events leave
// through print as they happen, and the exit status sums up whether every line succeeded.
constexpr int largestSide = 8192;

void print(const pasture::drive::Event& event) {
    // Flushed each time, so a program at the other end of a pipe can wait for an event before it
    // sends more.
    std::cout << toJson(event) << '\n' << std::flush;
}

} // namespace

int main(int argc, char** argv) {
    pasture::drive::Options options{.assets = pasture::defaultAssetFolder()};
    std::pair size{options.size.width, options.size.height};

    CLI::App commandLine(
        "Runs the game without a window: commands on standard input, events on standard output.");
    commandLine.add_option("--assets", options.assets, "The pack to play")->type_name("DIR");
    commandLine.add_option("--data", options.data, "Where settings are kept; a fresh folder otherwise")
        ->type_name("DIR");
    commandLine.add_option("--seed", options.seed, "Seeds the random source")->type_name("N");
    commandLine.add_option("--language", options.language, "The device's language")->type_name("CODE");
    commandLine.add_option("--size", size, "The size of a shot in pixels")
        ->delimiter('x')
        ->check(CLI::Range(1, largestSide).description(""))
        ->type_name("WxH");
    CLI11_PARSE(commandLine, argc, argv);
    // The parser filled the pair: "1136x640" is split at the x.
    options.size = {size.first, size.second};

    if (!pasture::checkAssetFolder(options.assets) ||
        (!options.data.empty() && !pasture::makeDataFolder(options.data))) {
        return EXIT_FAILURE;
    }

    pasture::drive::Session session(options, print);
    bool allGood = true;
    for (std::string line; std::getline(std::cin, line);) {
        // A failed line does not stop those after it, but the result stays false.
        allGood &= session.run(line);
    }
    return allGood ? EXIT_SUCCESS : EXIT_FAILURE;
}
