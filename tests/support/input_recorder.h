// A scene that only notes the input it gets, for checking the way from a host into the game.
#pragma once

#include "engine/scene/director.h"
#include "engine/services.h"

#include <cmath>
#include <string>

namespace pasture::test {

class InputRecorder : public engine::Layer {
public:
    // Takes the place of whatever the game is showing.
    static std::shared_ptr<InputRecorder> show() {
        auto recorder = engine::make<InputRecorder>();
        recorder->setTouchEnabled(true);
        recorder->setKeypadEnabled(true);
        const auto scene = engine::make<engine::Scene>();
        scene->add(recorder);
        engine::director().showNow(scene);
        return recorder;
    }

    void touchBegan(engine::Vec2 point) override { note("down", point); }
    void touchMoved(engine::Vec2 point) override { note("move", point); }
    void touchEnded(engine::Vec2 point) override { note("up", point); }
    void touchCancelled(engine::Vec2 point) override { note("cancel", point); }
    void keyBackClicked() override { notes += "back;"; }

    // Such as "down 10 20;up 10 20;back;".
    std::string notes;

private:
    void note(const std::string& verb, engine::Vec2 point) {
        notes +=
            verb + " " + std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y));
        notes += ";";
    }
};

} // namespace pasture::test
