// The game's window, with its OpenGL ES context and what the player does to it.
#pragma once

#include "engine/render/renderer.h"

#include <memory>
#include <optional>

struct SDL_Window;

namespace pasture::desktop {

struct WindowEvent {
    enum class Kind { Press, Drag, Release, Escape, Minimised, Restored, Closed };

    Kind kind;
    // In fractions of the window, from its bottom-left corner.
    engine::Vec2 point;
    // The mouse is finger 0; the fingers on a touch screen count from 1.
    int finger = 0;
};

class Window {
public:
    // The context is current. Null, after a log line, when there is no display or no OpenGL ES on it.
    [[nodiscard]] static std::unique_ptr<Window> open();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] std::optional<WindowEvent> nextEvent();
    [[nodiscard]] engine::PixelSize frameSize() const;
    void showFrame();

private:
    Window() = default;

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace pasture::desktop
