// A fixture with a running engine, an empty pack and one layer on the screen.
#pragma once

#include "engine/action/actions.h"
#include "engine/engine.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine {

class Stage : public ::testing::Test {
protected:
    Stage() {
        const auto scene = make<Scene>();
        layer = &scene->add(make<Layer>());
        director().showNow(scene);
    }

    void wait(double seconds) { tick(std::lround(seconds * ticksPerSecond)); }
    void tick(long count = 1) {
        for (long i = 0; i < count; ++i) {
            game.tick();
        }
    }
    Node& actor() { return layer->add(make<Node>()); }
    Action note(const char* word) {
        return call([this, word] { notes += word; });
    }

    Engine game{{.assetFolder = "no-such-pack", .dataFolder = "no-such-folder"}};
    Layer* layer = nullptr;
    std::string notes;
};

} // namespace engine
