// The first scene of every run: one picture for half a second.
#pragma once

#include "game/app/scene_layer.h"

namespace pasture {

class SplashScreen : public Screen<SplashScreen> {
private:
    void init() override;
    void RunMyScene();
};

} // namespace pasture
