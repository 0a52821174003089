// Prints the game's speed and size as ratios within one run. README.md says how each is measured.
#include "bench/probing.h"
#include "bench/scene_costs.h"
#include "hosts/common/memory.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <span>

namespace {

using namespace bench;

// Opens two windows, times each chosen stop against a reference frame drawn by SDL, and prints our
// cost as a ratio to that yardstick. The costs of the stops are collected first, then sorted to
// judge the median and the extremes. One table takes the verdicts and remembers whether an aim was
// missed or a figure was lacking, which decides the exit status.
constexpr int referenceRounds = 200;

// The lines of the result, and whether all of them have met their aims.
class Table {
public:
    // The figure is optional because a probe may fail, and an empty one is reported as not
    // measured. The bound itself passes: a ratio of exactly 0.5 meets an aim of 0.5.
    void atMost(double aim, const std::string& what, std::optional<Comparison> figure,
                const char* unit = "ms") {
        print(what, figure, unit, "at most", aim, figure && figure->ratio() <= aim);
    }
    void atLeast(double aim, const std::string& what, Comparison figure) {
        print(what, figure, "ms", "at least", aim, figure.ratio() >= aim);
    }
    void notMeasured(const std::string& what) {
        std::printf("%-42s NOT MEASURED\n", what.c_str());
        allMet = false;
    }
    [[nodiscard]] int exitStatus() const { return allMet ? EXIT_SUCCESS : EXIT_FAILURE; }

private:
    void print(const std::string& what, std::optional<Comparison> figure, const char* unit, const char* bound,
               double aim, bool met) {
        if (!figure) {
            notMeasured(what);
            return;
        }
        std::printf("%-42s %7.2f / %6.2f %-3s = %6.2f  (%s %g)%s\n", what.c_str(), figure->ours,
                    figure->yardstick, unit, figure->ratio(), bound, aim, met ? "" : "  MISSED");
        // A miss sticks, so later figures that meet their aims cannot turn the exit status back to
        // success.
        allMet = allMet && met;
    }

    bool allMet = true;
};

// The paint is made once, outside the timed work, so all rounds share its textures. It points back
// to `frame`, which must outlive it.
Comparison measureReferenceFrame(const ReferenceFrame& frame, const EngineWindow& window,
                                 const Work& yardstick) {
    engine::Renderer renderer([] { return true; });
    const engine::Renderer::Paint paint = frame.paint();
    const Work drawing = [&] { renderer.drawFrame({frameSize.width, frameSize.height}, frameSize, paint); };
    return race([&] { window.draw(drawing); }, yardstick, referenceRounds);
}

std::vector<SceneCosts> measureStops(std::span<const Stop> stops, const EngineWindow& window,
                                     const Work& yardstick, Table& table) {
    std::vector<SceneCosts> all;
    for (const Stop& stop : stops) {
        const std::optional<SceneCosts> costs = measureStop(stop, window, yardstick);
        // A stop that fails is left out of the summary but still makes the exit status a failure.
        if (!costs) {
            table.notMeasured(stop.name);
            continue;
        }
        std::printf("%-14s frame %5.2f ms = %4.2f   build %6.1f ms = %5.1f   logic %5.0f x real time\n",
                    stop.name.c_str(), costs->frame.ours, costs->frame.ratio(), costs->build.ours,
                    costs->build.ratio(), costs->logicSpeed.ratio());
        all.push_back(*costs);
    }
    return all;
}

// Needs at least one entry. It sorts its own copy, and each figure has to be read before the next
// sort reorders the scenes.
void summarise(std::vector<SceneCosts> all, Table& table) {
    const auto sortBy = [&](Comparison SceneCosts::*figure) {
        std::ranges::sort(all, {}, [&](const SceneCosts& costs) { return (costs.*figure).ratio(); });
    };
    sortBy(&SceneCosts::frame);
    table.atMost(0.5, "frame, median scene", all[all.size() / 2].frame);
    table.atMost(1, "frame, heaviest (" + all.back().name + ")", all.back().frame);
    // Here a low ratio is the bad one, so the heaviest scene stands at the front and not at the
    // back. A tick of 1/60 s that takes 0.1 ms gives about 167.
    sortBy(&SceneCosts::logicSpeed);
    table.atLeast(100, "logic, heaviest (" + all.front().name + ")", all.front().logicSpeed);
    sortBy(&SceneCosts::build);
    table.atMost(12, "cold build, slowest (" + all.back().name + ")", all.back().build);
}

} // namespace

// The arguments, if any, name the only stops to measure.
int main(int argc, char** argv) {
    const std::span<char*> chosen(argv + 1, argc - 1);
    std::vector<Stop> stops = everyStop();
    // A name must match in full and arrive as one argument, so "hub 1" needs quotes in a shell.
    // Without arguments nothing is erased.
    std::erase_if(stops, [&](const Stop& stop) {
        return !chosen.empty() && std::ranges::count(chosen, stop.name) == 0;
    });

    pasture::returnLargeBlocksWhenFreed();
    // SDL_VIDEODRIVER in the environment still has the last word.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // SDL picks its video driver here, so the hint has to be set before.
    SDL_Init(SDL_INIT_VIDEO);
    // Declared before the yardstick window, which keeps a reference to it.
    const ReferenceFrame frame;
    const YardstickWindow theirs(frame);
    const EngineWindow ours;
    if (!theirs.isOpen() || !ours.isOpen()) {
        std::fprintf(stderr, "pasture-bench: no window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    const Work yardstick = [&] { theirs.draw(); };

    Table table;

    const std::vector<SceneCosts> costs = measureStops(stops, ours, yardstick, table);
    std::puts("");

    // The summary indexes into the list, which is empty if no stop could be measured.
    if (!costs.empty()) {
        summarise(costs, table);
    }
    if (chosen.empty()) {
        table.atMost(1.05, "the reference frame, by our renderer",
                     measureReferenceFrame(frame, ours, yardstick));
        // Sounds are decoded and mixed as ever, but the figures do not hang on the machine's sound card.
        setenv("ALSOFT_DRIVERS", "null", 0);
        // The probes inherit this process's environment, so the sound driver has to be set before
        // they start.
        table.atMost(1.3, "launch to first frame", measureLaunch());
        table.atMost(1.6, "peak memory of the journey", measureJourneyMemory(), "MiB");
    }
    SDL_Quit();
    return table.exitStatus();
}
