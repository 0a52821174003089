// Prints the engine's speed as ratios within one run. To add a figure, race it against `yardstick`.
#include "bench/race.h"
#include "bench/windows.h"

#include <SDL.h>
#include <cstdio>

namespace {

using namespace bench;

constexpr int rounds = 300;

bool measureReferenceFrame(const ReferenceFrame& frame, const EngineWindow& window, const Work& yardstick) {
    engine::Renderer renderer([] { return true; });
    const engine::Renderer::Paint paint = frame.paint();
    const Work drawing = [&] { renderer.drawFrame({frameSize.width, frameSize.height}, frameSize, paint); };
    return report("the reference frame, ours against SDL's",
                  race([&] { window.draw(drawing); }, yardstick, rounds), 1.05);
}

int failToOpen() {
    std::fprintf(stderr, "pasture-bench: no window: %s\n", SDL_GetError());
    return 2;
}

} // namespace

int main() {
    // SDL_VIDEODRIVER in the environment still has the last word.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return failToOpen();
    }
    const ReferenceFrame frame;
    const YardstickWindow theirs(frame);
    const EngineWindow ours;
    if (!theirs.isOpen() || !ours.isOpen()) {
        return failToOpen();
    }
    const Work yardstick = [&] { theirs.draw(); };
    const bool reached = measureReferenceFrame(frame, ours, yardstick);
    SDL_Quit();
    return reached ? 0 : 1;
}
