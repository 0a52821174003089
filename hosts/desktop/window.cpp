// The only code that calls SDL.
#include "hosts/desktop/window.h"

#include "engine/base/log.h"

#include <SDL.h>
#include <string_view>

namespace pasture::desktop {
namespace {

using Kind = WindowEvent::Kind;

constexpr const char* title = "Quorvel Bright Pasture Play";
constexpr engine::PixelSize firstSize{1136, 640};
constexpr engine::PixelSize smallestSize{284, 160};

// Without a display SDL falls back on a driver that nobody can see.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

engine::Vec2 fractionOf(SDL_Window* window, int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(x) / static_cast<float>(width),
            1 - static_cast<float>(y) / static_cast<float>(height)};
}

std::optional<WindowEvent> translateChange(const SDL_WindowEvent& change) {
    switch (change.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return WindowEvent{Kind::Minimised};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return WindowEvent{Kind::Restored};
    default:
        return std::nullopt;
    }
}

// Each finger keeps its own number while it is down, so that the game can tell a resting hand from a new
// touch. The numbers wrap after millions of touches, long after the finger that had one has lifted. A touch
// pad moves the pointer instead, which arrives as the mouse.
std::optional<WindowEvent> translateFinger(const SDL_TouchFingerEvent& touch) {
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return std::nullopt;
    }
    constexpr SDL_FingerID numbers = 0xFFFFFF;
    const int finger = 1 + static_cast<int>(touch.fingerId & numbers);
    const engine::Vec2 point{touch.x, 1 - touch.y};
    switch (touch.type) {
    case SDL_FINGERDOWN:
        return WindowEvent{Kind::Press, point, finger};
    case SDL_FINGERMOTION:
        return WindowEvent{Kind::Drag, point, finger};
    default:
        return WindowEvent{Kind::Release, point, finger};
    }
}

std::optional<WindowEvent> translate(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return translateFinger(event.tfinger);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        return WindowEvent{event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                           fractionOf(window, event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
        if ((event.motion.state & SDL_BUTTON_LMASK) == 0 || event.motion.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        return WindowEvent{Kind::Drag, fractionOf(window, event.motion.x, event.motion.y)};
    case SDL_KEYDOWN:
        if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat != 0) {
            return std::nullopt;
        }
        return WindowEvent{Kind::Escape};
    case SDL_WINDOWEVENT:
        return translateChange(event.window);
    case SDL_QUIT:
        return WindowEvent{Kind::Closed};
    default:
        return std::nullopt;
    }
}

} // namespace

std::unique_ptr<Window> Window::open() {
    std::unique_ptr<Window> opened(new Window);
    // A touch screen's fingers arrive as themselves, not as the left button, which stands for only the first.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The engine calls the system's GLES library, which takes its context from EGL.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !hasDisplay()) {
        engine::logWarning(
            "There is no display to open a window on. pasture-drive runs the game without one.");
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    opened->window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, firstSize.width,
                                      firstSize.height,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    opened->context = opened->window != nullptr ? SDL_GL_CreateContext(opened->window) : nullptr;
    if (opened->context == nullptr) {
        engine::logWarning("Cannot open a window with OpenGL ES 2: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(opened->window, smallestSize.width, smallestSize.height);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    return opened;
}

Window::~Window() {
    if (context != nullptr) {
        SDL_GL_DeleteContext(context);
    }
    SDL_Quit();
}

std::optional<WindowEvent> Window::nextEvent() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (const auto translated = translate(event, window)) {
            return translated;
        }
    }
    return std::nullopt;
}

engine::PixelSize Window::frameSize() const {
    engine::PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

void Window::showFrame() {
    SDL_GL_SwapWindow(window);
}

} // namespace pasture::desktop
