// pasture: the game in a window.
#include "hosts/common/folders.h"
#include "hosts/common/memory.h"
#include "hosts/desktop/desktop_game.h"
#include "hosts/desktop/environment.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

namespace {

// The display cannot be trusted with the pace: it may be faster, not wait at all, or not show the window.
void playUntilClosed(pasture::desktop::DesktopGame& game) {
    using Clock = std::chrono::steady_clock;
    constexpr auto frameTime = Clock::duration(std::chrono::seconds(1)) / engine::ticksPerSecond;
    for (Clock::time_point due = Clock::now(); game.frame();) {
        // An early frame keeps the even grid, and a late one restarts it from now, so missed
        // frames never pile up. With a frame time of 20 ms, a frame due at 100 that ends at 105 is
        // followed at 120, but one that ends at 150 is followed at once.
        due = std::max(due + frameTime, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

} // namespace

int main(int argc, char** argv) {
    pasture::returnLargeBlocksWhenFreed();
    std::string assets = pasture::defaultAssetFolder();
    std::string data = pasture::desktop::defaultDataFolder();

    CLI::App commandLine("Quorvel Bright Pasture Play. Use the mouse or a finger; Escape goes back.");
    commandLine.add_option("--assets", assets, "The pack to play")->type_name("DIR")->capture_default_str();
    commandLine.add_option("--data", data, "Where settings and shared pictures are kept")
        ->type_name("DIR")
        ->capture_default_str();
    // Returns from main on a bad option or a request for help, before a window opens.
    CLI11_PARSE(commandLine, argc, argv);

    if (!pasture::checkAssetFolder(assets)) {
        return EXIT_FAILURE;
    }
    const auto window = pasture::desktop::Window::open();
    if (!window || !pasture::makeDataFolder(data)) {
        return EXIT_FAILURE;
    }
    // Declared after the window, so it is destroyed first, while its reference still holds.
    pasture::desktop::DesktopGame game(*window, assets, data);
    playUntilClosed(game);
    return EXIT_SUCCESS;
}
