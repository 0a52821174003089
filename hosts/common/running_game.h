// The engine with the game launched on it: what every host keeps.
#pragma once

#include "engine/engine.h"
#include "game/app/app_delegate.h"

namespace pasture {

class RunningGame {
public:
    // The Java part must outlive it. Listeners can be attached to the engine before `launch`.
    RunningGame(engine::EngineOptions options, JavaPart& javaPart);

    void launch();
    // The song pauses too, or it would run away from its film. A finger that is down is lifted.
    void enterBackground();
    void enterForeground();
    [[nodiscard]] bool isInBackground() const { return inBackground; }

    // Where touches and the back key go. In the background they are lost rather than kept for the return.
    [[nodiscard]] engine::Input& input();
    // A point given in fractions of the frame, from its bottom-left corner.
    [[nodiscard]] engine::Vec2 toDesignArea(engine::Vec2 fraction) const;

    engine::Engine engine;

private:
    AppDelegate delegate;
    engine::Input unheardInput;
    bool inBackground = false;
};

// A different game each time.
[[nodiscard]] std::uint32_t freshSeed();
// For `Engine::catchUp`.
[[nodiscard]] double steadySeconds();

} // namespace pasture
