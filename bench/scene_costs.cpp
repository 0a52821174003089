// Visits a stop several times, each time in a newly launched game.
#include "bench/scene_costs.h"

#include "hosts/common/folders.h"
#include "hosts/common/local_java_part.h"
#include "hosts/common/running_game.h"

namespace bench {
namespace {

constexpr int visits = 3;
constexpr int ticksWatched = 8 * engine::ticksPerSecond;
constexpr int ticksPerSample = 20;

// A game that has shown nothing but its splash, so that every cache of the engine is cold.
class FreshGame {
public:
    explicit FreshGame(const EngineWindow& window) : window(window) {
        game.engine.assets.onMissing = [this](std::string_view /*name*/) { failed = true; };
        game.launch();
        draw();
    }

    // The context outlives the game, and the renderer gives textures back only when it draws.
    ~FreshGame() {
        game.engine.director.endScenes();
        game.engine.textures.purge();
        draw();
    }

    FreshGame(const FreshGame&) = delete;
    FreshGame& operator=(const FreshGame&) = delete;

    // The milliseconds of the step that builds the stop, and of its first frame. Earlier phases run undrawn.
    double arriveAt(const Stop& stop) {
        double building = millisecondsOf([&] {
            failed |= !pasture::routes::jumpTo(stop.destination);
            tick();
        });
        while (!failed && runningPhase() < stop.phase) {
            building = millisecondsOf([&] { tick(); });
        }
        // From here on the sounds are mixed too, as part of each tick.
        game.engine.audio.onRecorded = [](std::span<const std::int16_t> /*samples*/) {};
        return building + millisecondsOf([&] { draw(); });
    }

    void tick() { game.engine.tick(); }
    void draw() {
        window.draw([&] { game.engine.draw(frameSize); });
    }
    [[nodiscard]] bool hasFailed() const { return failed; }

private:
    const EngineWindow& window;
    bool failed = false;
    pasture::TemporaryFolder data;
    pasture::LocalJavaPart javaPart{"en", [](const pasture::JavaCall& /*call*/) {}};
    pasture::RunningGame game{{.assetFolder = pasture::defaultAssetFolder(),
                               .dataFolder = data.path(),
                               .audioOutput = engine::Audio::Output::Recorded,
                               .needGlContext = [] { return true; }},
                              javaPart};
};

// Watches the first seconds of a scene, or of a phase until it ends.
void watch(FreshGame& game, const Stop& stop, const Work& yardstick, SceneCosts& costs) {
    std::vector<double> frames;
    std::vector<double> yardsticks;
    double logic = 0;
    int ticks = 0;
    while (ticks < ticksWatched) {
        const double tick = millisecondsOf([&] { game.tick(); });
        if (runningPhase() != stop.phase) {
            break;
        }
        logic += tick;
        if (ticks++ % ticksPerSample == 0) {
            frames.push_back(tick + millisecondsOf([&] { game.draw(); }));
            yardsticks.push_back(millisecondsOf(yardstick));
        }
    }
    costs.frame = {.ours = median(frames), .yardstick = median(yardsticks)};
    costs.logicSpeed = {.ours = engine::tickSeconds * 1000, .yardstick = logic / ticks};
}

} // namespace

std::optional<SceneCosts> measureStop(const Stop& stop, const EngineWindow& window, const Work& yardstick) {
    SceneCosts costs{.name = stop.name};
    std::vector<double> builds;
    for (int visit = 1; visit <= visits; ++visit) {
        FreshGame game(window);
        builds.push_back(game.arriveAt(stop));
        if (visit == visits) {
            watch(game, stop, yardstick, costs);
        }
        if (game.hasFailed()) {
            return std::nullopt;
        }
    }
    costs.build = {.ours = median(builds), .yardstick = costs.frame.yardstick};
    return costs;
}

} // namespace bench
