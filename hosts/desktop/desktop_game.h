// The game in a window: the mouse is the finger, Escape is the back key, and minimised is the background.
#pragma once

#include "hosts/common/local_java_part.h"
#include "hosts/common/running_game.h"
#include "hosts/desktop/window.h"

namespace pasture::desktop {

class DesktopGame {
public:
    // Launches the game. The window must outlive it.
    DesktopGame(Window& window, std::string assetFolder, std::string dataFolder);

    // Takes the player's input, runs the ticks that are due and draws. False once the window is closed.
    [[nodiscard]] bool frame();

private:
    void handle(const WindowEvent& event);
    void noticeShare(const JavaCall& call);

    Window& window;
    bool closed = false;
    bool sharing = false;
    LocalJavaPart javaPart;
    RunningGame game;
};

} // namespace pasture::desktop
