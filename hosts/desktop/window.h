// The game's window, with its OpenGL ES context and what the player does to it.
#pragma once

#include "engine/render/renderer.h"

#include <memory>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace pasture::desktop {

struct WindowEvent {
    // A cancel ends the touch without a lift.
    enum class Kind { Press, Drag, Release, Cancel, Escape, Minimised, Restored, Closed };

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
    // Whether SDL knows how the left button stands. When the focus went while it was held: held still,
    // released where SDL may yet hear of it, or released unheard.
    enum class LeftButton { Agreed, HeldAway, ReleasedAway, LiftLost };

    Window() = default;
    [[nodiscard]] std::optional<WindowEvent> translate(const SDL_Event& event);
    [[nodiscard]] std::optional<WindowEvent> overruleLeftButton(const SDL_Event& event);
    void settleLeftButton();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    LeftButton left = LeftButton::Agreed;
    // The second half of a click that SDL gave as a lift alone.
    std::optional<WindowEvent> pending;
};

} // namespace pasture::desktop
