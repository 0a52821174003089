// One frame on the desktop.
#include "hosts/desktop/desktop_game.h"

#include "game/app/demo_class.h"
#include "hosts/desktop/environment.h"

#include <cstdio>
#include <utility>

namespace pasture::desktop {

// Runs the game inside a window: a frame first drains the window's events into the game, then
// completes a share, then ticks and draws. The flags closed and sharing carry word from event
// handling and from the Java callback to frame, which acts on them at fixed points. The callback
// reaches back into game, so launch is called in the constructor's body, when javaPart and game
// both exist.
DesktopGame::DesktopGame(Window& window, std::string assetFolder, std::string dataFolder)
    : window(window), javaPart(localeLanguage(), [this](const JavaCall& call) { noticeShare(call); }),
      game({.assetFolder = std::move(assetFolder),
            .dataFolder = std::move(dataFolder),
            .seed = freshSeed(),
            .audioOutput = engine::Audio::Output::Device,
            .network = engine::HttpClient::Mode::Online,
            .needGlContext = [] { return true; }},
           javaPart) {
    game.launch();
}

bool DesktopGame::frame() {
    while (const std::optional<WindowEvent> event = window.nextEvent()) {
        handle(*event);
    }
    // Not from inside the call that began the share: the game only starts to wait after it.
    if (std::exchange(sharing, false)) {
        // The flag is cleared first, so a share begun by this callback is kept for the next frame.
        saveShareCallback();
    }
    // When this gives zero, the drawing and the swap are both skipped.
    if (game.engine.catchUp(steadySeconds()) > 0) {
        game.engine.draw(window.frameSize());
        window.showFrame();
    }
    return !closed;
}

void DesktopGame::handle(const WindowEvent& event) {
    // Events without a place, such as Escape, are converted too, but their point goes unused.
    const engine::Vec2 point = game.toDesignArea(event.point);
    switch (event.kind) {
    case WindowEvent::Kind::Press:
        game.input().touchDown(point, event.finger);
        break;
    case WindowEvent::Kind::Drag:
        game.input().touchMove(point, event.finger);
        break;
    case WindowEvent::Kind::Release:
        game.input().touchUp(point, event.finger);
        break;
    case WindowEvent::Kind::Cancel:
        game.input().touchCancel();
        break;
    case WindowEvent::Kind::Escape:
        game.input().backKey();
        break;
    case WindowEvent::Kind::Minimised:
        game.enterBackground();
        break;
    case WindowEvent::Kind::Restored:
        game.enterForeground();
        break;
    case WindowEvent::Kind::Closed:
        // Later events are still handled and this frame still finishes; only then does frame
        // return false.
        closed = true;
        break;
    }
}

// A desktop has no share sheet, so the player is told where to find the picture.
void DesktopGame::noticeShare(const JavaCall& call) {
    if (call.owner == JavaClass::SharingBridge) {
        const std::string path = game.engine.writablePath(std::get<std::string>(call.arguments.front()));
        std::printf("The picture is saved as %s\n", path.c_str());
        std::fflush(stdout);
        sharing = true;
    }
}

} // namespace pasture::desktop
