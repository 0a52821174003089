// The desktop game as a probe: `launch` ends at its first frame, `journey` after every scene has been shown.
#include "bench/probes/finish.h"
#include "bench/stops.h"
#include "hosts/common/folders.h"
#include "hosts/common/memory.h"
#include "hosts/desktop/desktop_game.h"

namespace {

using namespace pasture;

constexpr int ticksPerVisit = 4 * engine::ticksPerSecond;
// Few enough to catch each picture of a frame animation.
constexpr int ticksPerFrame = 6;

void playFor(int ticks, desktop::Window& window) {
    engine::Engine& engine = engine::runningEngine();
    for (int tick = 1; tick <= ticks; ++tick) {
        engine.tick();
        if (tick % ticksPerFrame == 0) {
            engine.draw(window.frameSize());
            window.showFrame();
        }
    }
}

// By fades, during which two scenes are held at once. The sing-along comes last and runs to its last phase.
void travel(desktop::Window& window) {
    playFor(ticksPerVisit, window);
    for (const bench::Stop& stop : bench::everyStop()) {
        if (stop.phase <= 1) {
            routes::fadeTo(stop.destination);
            playFor(ticksPerVisit, window);
        }
        while (bench::runningPhase() < stop.phase) {
            playFor(ticksPerFrame, window);
        }
    }
    playFor(ticksPerVisit, window);
}

} // namespace

int main(int argc, char** argv) {
    returnLargeBlocksWhenFreed();
    if (argc != 3) {
        std::fputs("usage: pasture-bench-game launch|journey DATA_FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    const auto window = desktop::Window::open();
    if (!window) {
        return EXIT_FAILURE;
    }
    desktop::DesktopGame game(*window, defaultAssetFolder(), argv[2]);
    if (!game.frame()) {
        return EXIT_FAILURE;
    }
    if (std::string_view(argv[1]) == "journey") {
        travel(*window);
    }
    bench::announceFinish();
}
