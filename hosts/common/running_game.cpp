// The life cycle that the hosts share.
#include "hosts/common/running_game.h"

#include "engine/audio/song_player.h"

#include <chrono>
#include <random>
#include <utility>

namespace pasture {

RunningGame::RunningGame(engine::EngineOptions options, JavaPart& javaPart)
    : engine(std::move(options)), delegate(engine, javaPart) {}

void RunningGame::launch() {
    delegate.applicationDidFinishLaunching();
}

void RunningGame::enterBackground() {
    // The exchange makes a repeated call do nothing, so the song is paused once for each trip to
    // the background.
    if (!std::exchange(inBackground, true)) {
        engine.director.input.touchCancel();
        delegate.applicationDidEnterBackground();
        engine.audio.song().pause();
    }
}

void RunningGame::enterForeground() {
    if (std::exchange(inBackground, false)) {
        delegate.applicationWillEnterForeground();
        engine.audio.song().resume();
    }
}

engine::Input& RunningGame::input() {
    // The spare input is emptied at each call, so nothing piles up in it.
    return inBackground ? (unheardInput = {}) : engine.director.input;
}

engine::Vec2 RunningGame::toDesignArea(engine::Vec2 fraction) const {
    // In an area of 1000 by 600, the fraction {0.5, 0.25} gives {500, 150}.
    const engine::Size area = engine.director.designArea();
    return {fraction.x * area.width, fraction.y * area.height};
}

std::uint32_t freshSeed() {
    return std::random_device()();
}

// The clock's starting point is arbitrary, so only the difference between two readings means
// anything.
double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace pasture
